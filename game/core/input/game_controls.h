// GameControls: the game's input configuration — one input-action asset named "GameControls" with
// the maps "Touch", "Mouse" and "Ui", built from the definition text at
// "Input/game_controls.json" — with an accessor per map and the receiver interfaces that take
// every action of a map at once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_action.h"

namespace korvane {

using InputCallbackContext = engine::InputAction::CallbackContext;

class ITouchActions {
public:
    virtual ~ITouchActions() = default;
    virtual void OnTouchInput(const InputCallbackContext& context) = 0;
    virtual void OnTouchPress(const InputCallbackContext& context) = 0;
    virtual void OnTouchPosition(const InputCallbackContext& context) = 0;
    virtual void OnTouchSwipe(const InputCallbackContext& context) = 0;
};

class IMouseActions {
public:
    virtual ~IMouseActions() = default;
    virtual void OnMouseButtonPress(const InputCallbackContext& context) = 0;
    virtual void OnMouseDelta(const InputCallbackContext& context) = 0;
    virtual void OnMouseSwipe(const InputCallbackContext& context) = 0;
};

class IUiActions {
public:
    virtual ~IUiActions() = default;
    virtual void OnPosition(const InputCallbackContext& context) = 0;
    virtual void OnClick(const InputCallbackContext& context) = 0;
};

// One map of the wrapper with its list of callback receivers. A receiver's handler for each action
// is attached to that action's started, performed and canceled phases.
template <class Receiver> class GameControlsMap {
public:
    using Handler = void (Receiver::*)(const InputCallbackContext&);

    engine::InputActionMap* Get() const { return m_map; }
    operator engine::InputActionMap*() const { return m_map; } // NOLINT: the map accessor converts like its map
    void Enable()
    {
        if (m_map)
            m_map->Enable();
    }
    void Disable()
    {
        if (m_map)
            m_map->Disable();
    }
    bool Enabled() const { return m_map && m_map->Enabled(); }

    // Ignored for nullptr and for a receiver already listed.
    void AddCallbacks(Receiver* receiver)
    {
        if (!receiver || Find(receiver) != m_receivers.end())
            return;
        std::vector<engine::Connection> connections;
        for (const auto& [action, handler] : m_actions) {
            if (!action)
                continue;
            auto call = [receiver, handler = handler](const InputCallbackContext& c) { (receiver->*handler)(c); };
            connections.push_back(action->Started().Connect(call));
            connections.push_back(action->Performed().Connect(call));
            connections.push_back(action->Canceled().Connect(call));
        }
        m_receivers.emplace_back(receiver, std::move(connections));
    }
    // Detaches the receiver's handlers from every phase of every action, when it was listed.
    void RemoveCallbacks(Receiver* receiver)
    {
        const auto it = Find(receiver);
        if (it == m_receivers.end())
            return;
        for (engine::Connection& connection : it->second)
            connection.Disconnect();
        m_receivers.erase(it);
    }
    // Detaches every listed receiver, then adds this one.
    void SetCallbacks(Receiver* receiver)
    {
        for (auto& entry : m_receivers)
            for (engine::Connection& connection : entry.second)
                connection.Disconnect();
        m_receivers.clear();
        AddCallbacks(receiver);
    }

protected:
    void Bind(engine::InputActionMap* map, std::vector<std::pair<engine::InputAction*, Handler>> actions)
    {
        m_map = map;
        m_actions = std::move(actions);
    }
    void Unbind()
    {
        SetCallbacks(nullptr);
        m_map = nullptr;
        m_actions.clear();
    }
    engine::InputAction* ActionAt(std::size_t index) const
    {
        return index < m_actions.size() ? m_actions[index].first : nullptr;
    }

private:
    using Entry = std::pair<Receiver*, std::vector<engine::Connection>>;
    typename std::vector<Entry>::iterator Find(Receiver* receiver)
    {
        for (auto it = m_receivers.begin(); it != m_receivers.end(); ++it)
            if (it->first == receiver)
                return it;
        return m_receivers.end();
    }

    engine::InputActionMap* m_map = nullptr;
    std::vector<std::pair<engine::InputAction*, Handler>> m_actions;
    std::vector<Entry> m_receivers;
};

class TouchActions : public GameControlsMap<ITouchActions> {
public:
    engine::InputAction* TouchInput() const { return ActionAt(0); }
    engine::InputAction* TouchPress() const { return ActionAt(1); }
    engine::InputAction* TouchPosition() const { return ActionAt(2); }
    engine::InputAction* TouchSwipe() const { return ActionAt(3); }

private:
    friend class GameControls;
};

class MouseActions : public GameControlsMap<IMouseActions> {
public:
    engine::InputAction* MouseButtonPress() const { return ActionAt(0); }
    engine::InputAction* MouseDelta() const { return ActionAt(1); }
    engine::InputAction* MouseSwipe() const { return ActionAt(2); }

private:
    friend class GameControls;
};

class UiActions : public GameControlsMap<IUiActions> {
public:
    engine::InputAction* Position() const { return ActionAt(0); }
    engine::InputAction* Click() const { return ActionAt(1); }

private:
    friend class GameControls;
};

class GameControls {
public:
    static constexpr const char* kDefinitionAddress = "Input/game_controls.json";

    // Builds the asset from the definition text loaded through the main asset store.
    GameControls();
    // Builds the asset from the given definition text. A text that does not build, or lacks a
    // map or action, is an error of the input layer: it is logged, and the missing part stands in
    // as an empty map or an action without bindings, so the wrapper stays usable.
    explicit GameControls(std::string_view definitionText);
    ~GameControls();
    GameControls(const GameControls&) = delete;
    GameControls& operator=(const GameControls&) = delete;

    // nullptr after Dispose.
    engine::InputActionAsset* Asset() const { return m_asset.get(); }
    void Enable();
    void Disable();
    // Destroys the asset (its actions with it); the map accessors read empty afterwards.
    void Dispose();

    TouchActions& Touch() { return m_touch; }
    MouseActions& Mouse() { return m_mouse; }
    UiActions& Ui() { return m_ui; }

    // Forwarded to the asset.
    std::optional<engine::InputBinding> BindingMask() const;
    void SetBindingMask(std::optional<engine::InputBinding> mask);
    std::optional<std::vector<const engine::InputDevice*>> Devices() const;
    void SetDevices(std::optional<std::vector<const engine::InputDevice*>> devices);
    std::vector<std::string> ControlSchemes() const;
    std::vector<engine::InputBinding> Bindings() const;
    bool Contains(const engine::InputAction* action) const;
    engine::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    int FindBinding(const engine::InputBinding& mask, engine::InputAction** action) const;
    // Every action of the asset, map by map.
    std::vector<engine::InputAction*> Actions() const;

private:
    void Build(std::string_view definitionText);
    engine::InputActionMap* RequireMap(const char* name);
    engine::InputAction* RequireAction(engine::InputActionMap* map, const char* name, engine::EInputActionType type);

    std::unique_ptr<engine::InputActionAsset> m_asset;
    TouchActions m_touch;
    MouseActions m_mouse;
    UiActions m_ui;
};

} // namespace korvane
