/*
 * Builds one input-action asset from JSON text and binds its three maps to typed wrappers through
 * which receivers get their callbacks. Both constructors go through Build, which falls back to an
 * empty asset and fills in whatever map or action the text lacks. The asset therefore exists from
 * construction until Dispose, and the wrappers hold plain pointers into it. After Dispose the
 * forwarding methods do nothing or return an empty result, except FindAction, which can throw.
 */
#include "game/core/input/game_controls.h"

#include "engine/assets/asset_store.h"
#include "engine/log/log.h"

namespace korvane {
namespace {

using engine::EInputActionType;

std::string LoadDefinition()
{
    auto text = engine::AssetStore::Main().Load<engine::TextAsset>(GameControls::kDefinitionAddress);
    if (!text) {
        engine::Log::Error(std::string("GameControls: no input definition at \"") + GameControls::kDefinitionAddress +
                           "\"");
        // Empty text makes Build start from an empty asset without logging a parse error on top of
        // this one.
        return {};
    }
    return std::string(text->Text());
}

} // namespace

GameControls::GameControls() { Build(LoadDefinition()); }

GameControls::GameControls(std::string_view definitionText) { Build(definitionText); }

GameControls::~GameControls() { Dispose(); }

// Called from the constructors only. Bind replaces a wrapper's map and actions but leaves its
// receivers attached to the old ones, so a second call would need an Unbind first.
void GameControls::Build(std::string_view definitionText)
{
    engine::codec::JsonReadError error;
    m_asset = definitionText.empty() ? nullptr : engine::InputActionAsset::FromJson(definitionText, &error);
    if (!m_asset) {
        if (!definitionText.empty())
            engine::Log::Error("GameControls: " + error.Describe());
        m_asset = std::make_unique<engine::InputActionAsset>("GameControls");
    }
    engine::InputActionMap* touch = RequireMap("Touch");
    // The order of this list is a contract: the accessors in the header read it by index, so
    // TouchSwipe() is entry 3. Moving an entry makes an accessor return another action without any
    // error. The mouse and UI lists below follow the same rule.
    m_touch.Bind(
        touch,
        {{RequireAction(touch, "TouchInput", EInputActionType::PASS_THROUGH), &ITouchActions::OnTouchInput},
         {RequireAction(touch, "TouchPress", EInputActionType::BUTTON), &ITouchActions::OnTouchPress},
         {RequireAction(touch, "TouchPosition", EInputActionType::PASS_THROUGH), &ITouchActions::OnTouchPosition},
         {RequireAction(touch, "TouchSwipe", EInputActionType::VALUE), &ITouchActions::OnTouchSwipe}});
    engine::InputActionMap* mouse = RequireMap("Mouse");
    m_mouse.Bind(
        mouse,
        {{RequireAction(mouse, "MouseButtonPress", EInputActionType::BUTTON), &IMouseActions::OnMouseButtonPress},
         {RequireAction(mouse, "MouseDelta", EInputActionType::PASS_THROUGH), &IMouseActions::OnMouseDelta},
         {RequireAction(mouse, "MouseSwipe", EInputActionType::VALUE), &IMouseActions::OnMouseSwipe}});
    engine::InputActionMap* ui = RequireMap("Ui");
    m_ui.Bind(ui,
              {{RequireAction(ui, "Position", EInputActionType::VALUE), &IUiActions::OnPosition},
               {RequireAction(ui, "Click", EInputActionType::BUTTON), &IUiActions::OnClick}});
}

engine::InputActionMap* GameControls::RequireMap(const char* name)
{
    if (engine::InputActionMap* map = m_asset->FindActionMap(name))
        return map;
    engine::Log::Error(std::string("GameControls: the input definition has no map \"") + name + "\"");
    // The new map has no actions, so each RequireAction on it logs as well: a text without "Ui"
    // gives three errors, one for the map and two for its actions.
    return m_asset->AddActionMap(name);
}

// The type applies only to an action added here; one found in the definition keeps its own type,
// even if it differs.
engine::InputAction* GameControls::RequireAction(engine::InputActionMap* map, const char* name, EInputActionType type)
{
    if (engine::InputAction* action = map->FindAction(name))
        return action;
    engine::Log::Error("GameControls: the map \"" + map->Name() + "\" has no action \"" + name + "\"");
    return map->AddAction(name, type);
}

void GameControls::Enable()
{
    if (m_asset)
        m_asset->Enable();
}

void GameControls::Disable()
{
    if (m_asset)
        m_asset->Disable();
}

void GameControls::Dispose()
{
    // Unbinding comes before the reset because it disconnects the receivers from actions the asset
    // still owns. A second call finds nothing left to release, so the destructor may follow an
    // explicit Dispose.
    m_touch.Unbind();
    m_mouse.Unbind();
    m_ui.Unbind();
    m_asset.reset();
}

std::optional<engine::InputBinding> GameControls::BindingMask() const
{
    return m_asset ? m_asset->BindingMask() : std::nullopt;
}

void GameControls::SetBindingMask(std::optional<engine::InputBinding> mask)
{
    if (m_asset)
        m_asset->SetBindingMask(std::move(mask));
}

std::optional<std::vector<const engine::InputDevice*>> GameControls::Devices() const
{
    return m_asset ? m_asset->Devices() : std::nullopt;
}

void GameControls::SetDevices(std::optional<std::vector<const engine::InputDevice*>> devices)
{
    if (m_asset)
        m_asset->SetDevices(std::move(devices));
}

std::vector<std::string> GameControls::ControlSchemes() const
{
    return m_asset ? m_asset->ControlSchemes() : std::vector<std::string>{};
}

std::vector<engine::InputBinding> GameControls::Bindings() const
{
    return m_asset ? m_asset->Bindings() : std::vector<engine::InputBinding>{};
}

bool GameControls::Contains(const engine::InputAction* action) const { return m_asset && m_asset->Contains(action); }

engine::InputAction* GameControls::FindAction(std::string_view nameOrId, bool throwIfNotFound) const
{
    if (!m_asset) {
        if (throwIfNotFound)
            throw std::invalid_argument("GameControls was disposed");
        return nullptr;
    }
    return m_asset->FindAction(nameOrId, throwIfNotFound);
}

int GameControls::FindBinding(const engine::InputBinding& mask, engine::InputAction** action) const
{
    // After Dispose this reports -1 and also clears the caller's pointer, so no stale action is
    // left in it.
    if (!m_asset) {
        if (action)
            *action = nullptr;
        return -1;
    }
    return m_asset->FindBinding(mask, action);
}

std::vector<engine::InputAction*> GameControls::Actions() const
{
    return m_asset ? m_asset->Actions() : std::vector<engine::InputAction*>{};
}

} // namespace korvane
