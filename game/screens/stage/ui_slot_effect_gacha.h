#pragma once
// A slot-effect gacha cell of the formation editor: one cell of the editor's gacha grid, holding
// the content of one gacha of the active preset. Locked, it shows the account level that opens it;
// unlocked, the roll's price and the effect it holds now (a background in the tier's colour, the
// effect's icon and description) or the look of a cell without one. Its refresh button pays for a
// roll when the player can afford it and otherwise shows the not-enough toast; a roll reaches the
// cell through its content and goes on through its grid (onSlotEffectGachaModified), for the
// roll show, during which the cell shuffles random effects.
//
// A gacha cell takes no drag: it hooks no input, accepts no drop and shows no grid state.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/reactive/disposable.h"
#include "engine/routine/routine.h"
#include "game/screens/stage/ui_grid.h"
#include "game/ui/ui_button.h"

namespace engine {
class Image;
class Material;
} // namespace engine

namespace korvane {

class UiCurrencyCost;
class UiText;

namespace stage_address {
inline constexpr std::string_view kSlotEffectGacha = "UiPrefab/InGame/slot_effect_gacha.prefab";
inline constexpr std::string_view kSlotEffectGachaGrid = "UiPrefab/InGame/slot_effect_gacha_grid.prefab";
} // namespace stage_address

class UiSlotEffectGacha : public UiGridSlot {
public:
    using UiButton = Framework::Ui::UiButton;

    static constexpr std::string_view kNotEnoughCurrencyKey = "not_enough_currency";
    static constexpr std::string_view kMagnificationProperty = "_Magnification";
    static constexpr std::string_view kElapseTimeProperty = "_ElapseTime";

    // --- template references ---
    engine::Ref<engine::GameObject> ActiveGo;    // shown while unlocked
    engine::Ref<engine::GameObject> DisableGo;   // shown while locked
    engine::Ref<engine::GameObject> EffectGo;    // shown with an effect
    engine::Ref<engine::GameObject> NonEffectGo; // shown without one
    engine::Ref<engine::GameObject> groupButton;
    engine::Ref<engine::Image> bgImage; // coloured by the effect's tier
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Image> imgBg; // its own material draws the animated background
    engine::Ref<UiText> TxtDesc;
    engine::Ref<UiText> TxtLvLimit;
    engine::Ref<UiText> TxtRandomValuePrice;
    engine::Ref<UiText> TxtSlotCountPrice;
    engine::Ref<UiButton> BtnRefresh;
    engine::Ref<UiButton> BtnRandomValue;
    engine::Ref<UiButton> BtnSlotCount;
    engine::Ref<UiCurrencyCost> uiRefreshCost;
    // By tier; [0] is the colour of a cell without effect.
    std::vector<engine::Color> colorInTier;

    // --- values ---
    float effectMag = 0.07f;
    double randomDelay = 0.065; // seconds of game time between two shuffle steps

    // The content shown (none before the editor fills the grid), and the gacha whose lock the cell
    // follows: the first one it was drawn with since it last let its content go.
    SlotEffectContent* SlotEffectGachaContent() const { return m_content.get(); }
    SlotEffectGacha* GetSlotEffectGacha() const { return m_gacha; }
    // One effect per SlotEffect row, in table order, made when the cell is created.
    const std::vector<SlotEffect>& CachedSlotEffects() const { return m_cachedSlotEffect; }
    engine::Material* BgMaterial() const { return m_bgMaterial; }

    // Redraws the cell for the gacha: locked, the level that opens it; unlocked, the price and the
    // effect. The first gacha drawn is the one the cell follows; a redraw stops following its lock
    // until the cell is turned on again.
    void RefreshUi(SlotEffectGacha* gacha);
    void RefreshUi(SlotEffectGacha& gacha) { RefreshUi(&gacha); }
    // The current effect's colour, icon and description.
    void RefreshSlotEffectPanel();
    void ClearListener();
    // The refresh button on; the other two exactly when the gacha has an effect.
    void BtnActiveState(const SlotEffectGacha* gacha);
    // All three buttons on or off, unless the cell is locked as a grid cell.
    void ActiveInput(bool active);
    void ForceBtnActiveState(bool active);
    // Starts the shuffle of random effects (a running one goes on), or stops it.
    void PlayAnimRandomEffect(bool play);
    bool IsShuffling() const { return m_handleAnimRandomEffect.has_value(); }
    // One shuffle step: a random effect's description and icon.
    void SetRandomAbility();
    // The background's magnification fades out over the first half second of dur.
    engine::Routine FinishSpecialEffect(float dur);
    // The colour of the current effect's tier (none without an effect or for a tier with no colour).
    std::optional<engine::Color> GetColor() const;
    engine::AssetPtr<engine::Sprite> GetIcon() const;

    // A tap on the refresh button: a locked gacha refuses the roll; one the player cannot pay for
    // shows the not-enough toast; otherwise the content rolls.
    void OnClickRefresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnInitialize(GridInfo gridInfo, GridCoordinate coord, SlotContent* content, int mask) override;
    // The lock listener goes, and the content with its roll listener.
    void OnClear() override;
    void OnUpdateState(EGridSlotState) override {}
    void OnContentUpdated(SlotContent* content) override;
    bool CanHookInput() const override { return false; }
    bool CanMergeSlot(const UiGridSlot&) const override { return false; }
    bool CanAcceptDrop(const SlotContent&) const override { return false; }
    bool CanDeployFx() const override { return true; }

private:
    void OnContentModified(SlotEffectGacha& gacha, const SlotEffectGachaModifiedInfo& info);
    engine::Routine LoopRandomAbility();
    void SetBgColor(std::optional<engine::Color> color);
    // The background and buttons of a cell without an effect.
    void RestoreEmptyLooks();

    std::shared_ptr<SlotEffectContent> m_content;
    SlotEffectGacha* m_gacha = nullptr;
    std::vector<SlotEffect> m_cachedSlotEffect;
    engine::Material* m_bgMaterial = nullptr;
    std::optional<engine::RoutineHandle> m_handleAnimRandomEffect;
    engine::ScopedConnection m_lockListener;
    engine::ScopedConnection m_modifiedListener;
    engine::Disposable m_refreshClicks;
};

// Registers the gacha cell and the editor's gacha grid (one row of four cells).
void RegisterSlotEffectGachaTemplates(engine::AssetStore& store);

} // namespace korvane
