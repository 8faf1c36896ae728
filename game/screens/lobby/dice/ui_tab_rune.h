#pragma once
// The rune page of the dice detail popup: the kind's rune icons (one selected, at most one
// active), the selected rune's name, picture, effect lines and costs, and the buttons that make
// it the active rune or upgrade the active one.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/tween/tween.h"
#include "game/player/dice/rune_system.h"
#include "game/services/assets/i_pool_object.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class Animator;
class AssetStore;
class GameObject;
class Image;
class Material;
class Transform;
} // namespace engine

namespace korvane {

class UiCurrencyCost;

namespace ui {
class Node;
} // namespace ui

namespace rune_address {
inline constexpr std::string_view kCurrency = "UiPrefab/Common/ui_currency.prefab";
inline constexpr std::string_view kFury = "UiPrefab/Dice/Rune/rune_fury.prefab";
inline constexpr std::string_view kEcho = "UiPrefab/Dice/Rune/rune_echo.prefab";
inline constexpr std::string_view kSplit = "UiPrefab/Dice/Rune/rune_split.prefab";
inline constexpr std::string_view kBulk = "UiPrefab/Dice/Rune/rune_bulk.prefab";
} // namespace rune_address

ENGINE_ENUM(ERuneState, IDLE = 0, SELECT = 1, ACTIVE = 2, SELECT_IN_ACTIVE = 3);

// One rune of the row. Its look follows its state: an idle rune is dimmed; a selected one gets a
// frame; an active one is drawn in full colour over a glowing ring; a selected active one has
// both.
class UiRuneIcon : public UiComponent, public IPoolObject {
public:
    static constexpr std::string_view kBlendState = "blend_state";

    engine::Ref<engine::Image> ImgRune;       // the rune itself
    engine::Ref<engine::GameObject> GoSelect; // the selection frame
    engine::Ref<engine::GameObject> GoActive; // the ring behind an active rune
    engine::Color RuneColor = engine::Color::White();
    float InactiveBrightness = 0.4f; // of RuneColor, for a rune that is not active

    engine::Signal<Rune&> onSelect;

    void Initialize(Rune& rune);
    void RefreshUi();
    void SetSelect(bool selected);
    void OnClick();

    Rune* Shown() const { return _rune; }
    ERuneState State() const { return _curState; }

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override {}
    void OnDestroyFromPool() override {}

private:
    void ShowLook();

    Rune* _rune = nullptr;
    engine::Ref<engine::Animator> _anim;
    ERuneState _curState = ERuneState::IDLE;
    bool _selected = false;
};

// The selected rune's picture: its colour follows the active flag and its glow runs while active.
class UiRuneFx : public UiComponent {
public:
    engine::Ref<engine::Image> IconRune;
    engine::Color ActiveColor = engine::Color::White();
    engine::Color InactiveColor = engine::Color::White();
    engine::Vector2 NoiseSpeed{0.0f, -0.24f};
    float TweenDur = 0.25f;
    float GlowPower = 5.0f;
    float NoiseScale = 5.0f;

    static constexpr std::string_view kPower = "_Power";
    static constexpr std::string_view kNoiseScale = "_NoiseScale";
    static constexpr std::string_view kNoiseSpeed = "_NoiseSpeed";

    void SetState(const std::string& sprite, bool active);
    // The glow's scroll speed as last set: NoiseSpeed while active, zero otherwise.
    engine::Vector4 CurrentNoiseSpeed() const { return m_noiseSpeed; }
    // The picture's own material, set up with the glow's values (still) on first use; none
    // without a picture.
    engine::Material* Glow();

protected:
    void Start() override { (void)Glow(); }

private:
    engine::Vector4 m_noiseSpeed{0.0f, 0.0f, 0.0f, 0.0f};
    bool m_glowSet = false;
    engine::Tween m_tween;
};

class UiTabViewDiceRune : public UITabViewDataBased<RuneSystem> {
public:
    engine::Ref<engine::Transform> RuneGroup;
    engine::Ref<engine::Transform> CurrencyGroup;
    engine::Ref<UiText> TxtRuneName;
    engine::Ref<UiText> TxtAbilities;
    engine::Ref<UiRuneFx> RuneFx;
    engine::Ref<engine::GameObject> CostOffGo;
    engine::Ref<UiButton> BtnActive;
    engine::Ref<UiButton> BtnUpgrade;

    void OnInitialize() override;
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void Dispose() override { Clear(); }

    // A step the stock cannot pay for changes nothing and says so in a toast.
    void OnClickActive();
    void OnClickUpgrade();

    const std::vector<engine::Ref<UiRuneIcon>>& Icons() const { return _uiRuneIcons; }
    const std::vector<engine::Ref<UiCurrencyCost>>& Costs() const { return _uiCurrencies; }

    // The effect lines of a rune row, each ending with a line break.
    static std::string EffectLines(const Vessa::RowDiceRune& row);

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnTrySelectRune(Rune& rune);
    void MarkSelected();
    void ClearCosts();
    void TellShort(EResult result);

    std::vector<engine::Ref<UiCurrencyCost>> _uiCurrencies;
    std::vector<engine::Ref<UiRuneIcon>> _uiRuneIcons;
    std::vector<engine::ScopedConnection> m_selectConnections;
};

ui::Node RuneTabView(const std::string& name);
void RegisterRuneTabTemplates(engine::AssetStore& store);

} // namespace korvane
