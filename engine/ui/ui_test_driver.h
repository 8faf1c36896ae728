// UiTestDriver: drives the simulated pointer and keys for a test and steps the headless runner.
// It resets the input driver when made. Objects are found by name or hierarchy path among active
// objects (GameObject::Find) and pressed at the screen point of their rectangle's centre (through
// their canvas's camera).
//
//     engine::HeadlessRunner runner;
//     engine::UiTestDriver ui(runner);
//     ... build a canvas with an EventSystem, a GraphicRaycaster and a Button named "Ok" ...
//     ui.Tap("Canvas/Ok");            // press, one frame, release, one frame
//     ui.Press({540, 960}); ui.Move({540, 900}); ui.Step(6); ui.Release(); ui.Step();
#pragma once

#include <optional>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;
class HeadlessRunner;

class UiTestDriver {
public:
    explicit UiTestDriver(HeadlessRunner& runner);

    // Queued for the next frame's input stage.
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release();
    void Key(EKeyCode code);
    // Steps whole frames; returns how many ran.
    int Step(int frames = 1);

    // The screen point of the object's rectangle centre; nullopt when no active object has that
    // name or path, or it has no RectTransform.
    static std::optional<Vector2> ScreenCenterOf(std::string_view nameOrPath);
    static std::optional<Vector2> ScreenCenterOf(const GameObject* object);
    // Presses the object's centre (no frame is stepped); false when it was not found.
    bool PressObject(std::string_view nameOrPath);
    // Press at the centre, one frame, release, one frame; false when it was not found.
    bool Tap(std::string_view nameOrPath);

private:
    HeadlessRunner& m_runner;
};

} // namespace engine
