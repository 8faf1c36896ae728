#pragma once
// One unlockable piece of content (a lobby tab, a button, a popup), named by its EFeature key. A
// row decides whether it starts open, starts locked until the player's progress unlocks it, or is
// turned off altogether. When active, ShowUi opens the feature's screen; the kind the key chooses
// (Feature::Create) says which.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/reactive/signal.h"
#include "game/player/records/saved_enum.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/view_data.h"

namespace Vessa {
struct RowFeature;
} // namespace Vessa

namespace korvane {

class DungeonSystem;
class MailSystem;
class ShopProduct;
class Timer;

struct FeatureData {
    SavedEnum<EFeature> key = EFeature::NONE;
    bool isUnlock = false;
    ENGINE_JSON_FIELDS(key, isUnlock)
};

// The remove-ads popup's data: the products of the remove-ads shop group and the running ad-free
// timer (none while ads are not removed).
struct RemoveAdsData {
    std::vector<std::shared_ptr<ShopProduct>> products;
    std::shared_ptr<Timer> timer;
};

// What the feature screens are opened with, asked for when a screen opens (the systems load after
// the features). Each may be empty: its screen then opens without it.
struct FeatureSources {
    std::function<std::shared_ptr<DungeonSystem>()> dungeons;
    std::function<std::shared_ptr<Timer>()> removeAdsTimer;
    std::function<std::vector<std::shared_ptr<ShopProduct>>()> removeAdsProducts;
    // The mailbox popup's data: the mail system.
    std::function<std::shared_ptr<MailSystem>()> mail;
};

class Feature {
public:
    // The kind of the row's key: DUNGEON, HOME_PRODUCT_AD and MAIL open screens; CONTENTS and
    // SPECIAL_ABILITY open nothing themselves; every other key makes a feature that opens nothing.
    static std::unique_ptr<Feature> Create(const Vessa::RowFeature& row, const FeatureSources& sources);

    explicit Feature(const Vessa::RowFeature& row) : Row(row) {}
    virtual ~Feature() = default;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    // Never while the row is force-disabled; else when the row starts open or it was unlocked.
    bool IsActive() const;
    bool IsUnlock() const { return _isUnlock; }
    // Raises onUpdated only when IsActive changed.
    void SetUnlock(bool unlock);
    // The feature's screen, when active. The controls pass no argument.
    void ShowUi(const ViewData& arg = {});
    // The record's unlock flag, without an event.
    void Load(const FeatureData& record) { _isUnlock = record.isUnlock; }
    FeatureData Save() const;

    const Vessa::RowFeature& Row;
    engine::Signal<Feature&> onUpdated;

protected:
    virtual void ShowUiInternal(const ViewData& arg) = 0;

private:
    bool _isUnlock = false;
};

// The kinds that open nothing themselves.
class FeatureNull final : public Feature {
public:
    using Feature::Feature;

protected:
    void ShowUiInternal(const ViewData&) override {}
};

class FeatureContents final : public Feature {
public:
    using Feature::Feature;

protected:
    void ShowUiInternal(const ViewData&) override {}
};

class FeatureSpecialAbility final : public Feature {
public:
    using Feature::Feature;

protected:
    void ShowUiInternal(const ViewData&) override {}
};

// The dungeon popup, a full-screen view of the player's dungeon system, modal.
class FeatureDungeon final : public Feature {
public:
    static constexpr std::string_view kPopupAddress = "UiPrefab/Contents/Dungeon/dungeon_popup.prefab";
    FeatureDungeon(const Vessa::RowFeature& row, const FeatureSources& sources) : Feature(row), _sources(sources) {}

protected:
    void ShowUiInternal(const ViewData& arg) override;

private:
    const FeatureSources& _sources;
};

// The remove-ads popup with the remove-ads products and the ad-free timer, not modal.
class FeatureRemoveAds final : public Feature {
public:
    static constexpr std::string_view kPopupAddress = "UiPrefab/Shop/ProductPopup/popup_ad_remove.prefab";
    FeatureRemoveAds(const Vessa::RowFeature& row, const FeatureSources& sources) : Feature(row), _sources(sources) {}

protected:
    void ShowUiInternal(const ViewData& arg) override;

private:
    const FeatureSources& _sources;
};

// The mailbox popup as a SYSTEM view with the mail system, modal.
class FeatureMail final : public Feature {
public:
    static constexpr std::string_view kPopupAddress = "UiPrefab/Popup/popup_mail.prefab";
    FeatureMail(const Vessa::RowFeature& row, const FeatureSources& sources) : Feature(row), _sources(sources) {}

protected:
    void ShowUiInternal(const ViewData& arg) override;

private:
    const FeatureSources& _sources;
};

} // namespace korvane
