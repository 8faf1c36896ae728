#pragma once
// Every feature in table order, by key. Missions unlock features; the lobby's controls bound to a
// feature show it locked, refuse it with a toast or open its screen. Saved as "Feature".

#include <map>
#include <memory>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/features/feature.h"

namespace korvane {

struct FeatureSystemData : IJsonRawData {
    std::vector<FeatureData> list;
    ENGINE_JSON_FIELDS(list)
};

class FeatureSystem : public IJsonSerializable<FeatureSystemData> {
public:
    // sources: what the feature screens open with.
    explicit FeatureSystem(FeatureSources sources = {});

    const std::map<EFeature, Feature*>& Dictionary() const { return _dictionary; }
    const std::vector<std::unique_ptr<Feature>>& List() const { return _list; }
    // The feature of key, or none.
    Feature* operator[](EFeature key) const;
    // Unlocks the feature and shows the stacking "feature_unlock" toast with its name, on every
    // call (also when it was open already or is turned off). A key without a feature does nothing.
    void Unlock(EFeature key);

    FeatureSystemData Save() const override;
    // Each record's unlock flag goes to the feature of its key, without events or a save.
    void Load(const FeatureSystemData* record) override;
    ETableName Table() const override { return ETableName::Feature; }

    // A feature changed and is active afterwards.
    engine::Signal<Feature&> onFeatureUnlocked;

private:
    void OnFeatureUpdated(Feature& feature);
    void QueueSave() const;

    FeatureSources _sources;
    std::map<EFeature, Feature*> _dictionary;
    std::vector<std::unique_ptr<Feature>> _list;
    std::vector<engine::ScopedConnection> _connections;
};

} // namespace korvane
