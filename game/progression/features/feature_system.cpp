/*
 * Owns the features, finds them by key and saves their unlock flags. An unlock goes through
 * Feature::SetUnlock, whose signal returns to OnFeatureUpdated; that announces the feature if it
 * is now active and queues the save. Load writes the flags directly and so bypasses this path.
 */
#include "game/progression/features/feature_system.h"

#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/tables.h"
#include "game/ui/ui_controller.h"

namespace korvane {

FeatureSystem::FeatureSystem(FeatureSources sources) :
      IJsonSerializable(JsonRecordIoOf<FeatureSystemData>()),
      _sources(std::move(sources))
{
    for (const Vessa::RowFeature& row : Vessa::Tables::Feature()) {
        // The member is passed, not the parameter, which has been moved from; the features keep
        // referring to it.
        std::unique_ptr<Feature> feature = Feature::Create(row, _sources);
        // The map points into _list, which owns the features. If two rows shared a key, the later
        // one would answer lookups while both stayed in the list.
        _dictionary[row.Key] = feature.get();
        _connections.emplace_back(feature->onUpdated.Connect([this](Feature& updated) { OnFeatureUpdated(updated); }));
        _list.push_back(std::move(feature));
    }
}

Feature* FeatureSystem::operator[](EFeature key) const
{
    const auto found = _dictionary.find(key);
    return found == _dictionary.end() ? nullptr : found->second;
}

void FeatureSystem::OnFeatureUpdated(Feature& feature)
{
    if (feature.IsActive())
        onFeatureUnlocked.Emit(feature);
    // A feature that became inactive is saved too, only without the unlock signal.
    QueueSave();
}

void FeatureSystem::Unlock(EFeature key)
{
    Feature* feature = (*this)[key];
    if (!feature)
        return;
    // The save is queued from the signal this raises, so unlocking a feature whose IsActive does
    // not change queues none.
    feature->SetUnlock(true);
    const std::string name = LocalizeController::ToLocalize(feature->Row.NameKey);
    UiController::instance()->ShowToast(LocalizeController::ToLocalize("feature_unlock", name), true);
}

FeatureSystemData FeatureSystem::Save() const
{
    FeatureSystemData record;
    for (const auto& feature : _list)
        record.list.push_back(feature->Save());
    return record;
}

void FeatureSystem::Load(const FeatureSystemData* record)
{
    if (!record)
        return;
    for (const FeatureData& data : record->list)
        if (Feature* feature = (*this)[data.key])
            feature->Load(data);
}

void FeatureSystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
