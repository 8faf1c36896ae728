#pragma once
// Scene-object helpers for services that run outside any scene (the network manager's per-frame
// runner) and the device identifier.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace engine {
class Camera;
class PreferenceStore;
} // namespace engine

namespace korvane {

class GlobalUtil {
public:
    // A new scene object named "<" + name + ">" holding a new T; kept across scene changes when
    // persistent.
    template <class T> static T* CreateBehaviour(const std::string& name, bool persistent)
    {
        engine::GameObject* object = engine::GameObject::Create("<" + name + ">");
        T* component = object->AddComponent<T>();
        if (persistent)
            engine::Object::DontDestroyOnLoad(object);
        return component;
    }
    // The same, giving the component through `component` as callers written that way expect.
    template <class T> static void CreateBehaviour(const std::string& name, T*& component, bool persistent)
    {
        component = CreateBehaviour<T>(name, persistent);
    }

    // The raw identifier of this device (on a phone its "android_id"; on the desktop an id made
    // once and kept in the preference store). The platform layer installs it.
    using RawDeviceIdSource = std::function<std::string()>;
    // MD5 of the raw identifier's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string GetDeviceID();
    // Installs the raw identifier source (an empty one restores the fallback: an id made once
    // per run); returns the previous one.
    static RawDeviceIdSource SetRawDeviceIdSource(RawDeviceIdSource source);
    // The desktop's raw identifier: a random GUID made on first use and kept in `store` under
    // kDeviceIdKey (saved at once, so it survives a crash). The store must outlive the source.
    static RawDeviceIdSource StoredRawDeviceId(engine::PreferenceStore& store);
    static constexpr const char* kDeviceIdKey = "DeviceId";

    // Camera helpers (game/core/screen/global_util_camera.cpp). Culling-mask bits are layers 0..31;
    // other layers and a null camera are ignored; setting a set bit or clearing a clear one
    // changes nothing.
    static void AddCullingMask(engine::Camera* camera, int layer);
    static void RemoveCullingMask(engine::Camera* camera, int layer);
    // The first active camera whose tag equals tag, or nullptr.
    static engine::Camera* FindCameraWithTag(std::string_view tag);
};

} // namespace korvane
