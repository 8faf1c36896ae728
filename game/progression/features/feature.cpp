/*
 * Turns a feature row into the kind that opens its screen, and decides whether that screen may
 * open. ShowUi is the gate: it checks IsActive and then hands over to the kind's ShowUiInternal,
 * which asks the sources for its data at that moment and shows a popup.
 */
#include "game/progression/features/feature.h"

#include "engine/log/log.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/mail/mail_system.h"
#include "game/tables/tables.h"
#include "game/ui/ui_controller.h"

namespace korvane {

// The screen kinds keep a reference to sources, not a copy, so it must outlive the features made
// here.
std::unique_ptr<Feature> Feature::Create(const Vessa::RowFeature& row, const FeatureSources& sources)
{
    switch (row.Key) {
    case EFeature::CONTENTS:
        return std::make_unique<FeatureContents>(row);
    case EFeature::SPECIAL_ABILITY:
        return std::make_unique<FeatureSpecialAbility>(row);
    case EFeature::DUNGEON:
        return std::make_unique<FeatureDungeon>(row, sources);
    case EFeature::HOME_PRODUCT_AD:
        return std::make_unique<FeatureRemoveAds>(row, sources);
    case EFeature::MAIL:
        return std::make_unique<FeatureMail>(row, sources);
    default:
        return std::make_unique<FeatureNull>(row);
    }
}

bool Feature::IsActive() const
{
    if (Row.IsForceDisable)
        return false;
    // A row that starts open needs no unlock; one that starts disabled is active only once
    // _isUnlock is set.
    return !Row.IsInitialDisable || _isUnlock;
}

void Feature::SetUnlock(bool unlock)
{
    const bool wasActive = IsActive();
    _isUnlock = unlock;
    // The flag is stored in either case, but unlocking a row that was open from the start, or is
    // force-disabled, leaves IsActive as it was and raises nothing.
    if (IsActive() != wasActive)
        onUpdated.Emit(*this);
}

void Feature::ShowUi(const ViewData& arg)
{
    if (IsActive())
        ShowUiInternal(arg);
}

FeatureData Feature::Save() const { return FeatureData{Row.Key, _isUnlock}; }

void FeatureDungeon::ShowUiInternal(const ViewData&)
{
    // Calling an empty std::function throws, so an unset source gives a null system instead.
    std::shared_ptr<DungeonSystem> dungeons = _sources.dungeons ? _sources.dungeons() : nullptr;
    UiController::instance()->ShowPopup<UiPopup>(kPopupAddress, EPopupViewType::FULL, std::move(dungeons), true, false,
                                                 false);
}

void FeatureRemoveAds::ShowUiInternal(const ViewData&)
{
    auto data = std::make_shared<RemoveAdsData>();
    if (_sources.removeAdsProducts)
        data->products = _sources.removeAdsProducts();
    if (_sources.removeAdsTimer)
        data->timer = _sources.removeAdsTimer();
    UiController::instance()->ShowPopup<UiPopup>(kPopupAddress, EPopupViewType::SYSTEM, std::move(data), false, false,
                                                 false);
}

void FeatureMail::ShowUiInternal(const ViewData&)
{
    std::shared_ptr<MailSystem> mail = _sources.mail ? _sources.mail() : nullptr;
    if (UiController* ui = UiController::instance())
        ui->ShowPopup<UiPopup>(kPopupAddress, EPopupViewType::SYSTEM, std::move(mail), true, false, false);
}

} // namespace korvane
