// Scene: a value naming one loaded (or once loaded) scene. Each load makes a new scene, so two
// loads of the same name give different, unequal scenes.
#pragma once

#include <string>

namespace engine {

class Scene {
public:
    Scene() = default;

    // Names a scene that was loaded at some point (an empty Scene is invalid).
    bool IsValid() const { return m_handle != 0; }
    // Whether it is the scene loaded now.
    bool IsLoaded() const;
    // Its name; "" for an invalid scene.
    const std::string& Name() const;
    int Handle() const { return m_handle; }

    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    explicit Scene(int handle) : m_handle(handle) {}
    int m_handle = 0;
};

} // namespace engine
