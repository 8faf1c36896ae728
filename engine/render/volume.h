// Post-process volumes: effect settings (volume components) collected in a profile that a Volume
// in the scene carries, and blended once per camera into a stack that the render passes read.
// Only global volumes exist in the 2D battle: each active one blends its overridden parameters
// over the defaults by its weight, in ascending priority. Headless this is data; nothing draws.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"

namespace engine {

class VolumeParameterBase {
public:
    virtual ~VolumeParameterBase() = default;
    // Only overridden parameters of a profile take part in the blend.
    bool overrideState = false;
    // this = from blended toward to by t (0..1); a parameter that is not interpolated takes to's
    // value once t is above 0.
    virtual void Interp(const VolumeParameterBase& to, float t) = 0;
    virtual void CopyValueFrom(const VolumeParameterBase& other) = 0;
};

template <class T> class VolumeParameter : public VolumeParameterBase {
public:
    explicit VolumeParameter(T value, bool overrides = false) : m_value(value) { overrideState = overrides; }
    const T& value() const { return m_value; }
    void SetValue(T value) { m_value = Accept(value); }
    // Sets the value and marks it overridden.
    void Override(T value)
    {
        overrideState = true;
        SetValue(value);
    }
    void CopyValueFrom(const VolumeParameterBase& other) override
    {
        m_value = static_cast<const VolumeParameter&>(other).m_value;
    }

protected:
    virtual T Accept(T value) const { return value; }
    T m_value;
};

class ClampedFloatParameter final : public VolumeParameter<float> {
public:
    ClampedFloatParameter(float value, float min, float max, bool overrides = false) :
          VolumeParameter(Mathf::Clamp(value, min, max), overrides),
          m_min(min),
          m_max(max)
    {}
    float min() const { return m_min; }
    float max() const { return m_max; }
    void Interp(const VolumeParameterBase& to, float t) override;

private:
    float Accept(float value) const override { return Mathf::Clamp(value, m_min, m_max); }
    float m_min;
    float m_max;
};

class ClampedIntParameter final : public VolumeParameter<int> {
public:
    ClampedIntParameter(int value, int min, int max, bool overrides = false) :
          VolumeParameter(Mathf::Clamp(value, min, max), overrides),
          m_min(min),
          m_max(max)
    {}
    int min() const { return m_min; }
    int max() const { return m_max; }
    // Blends as floats, rounded to the nearest whole value.
    void Interp(const VolumeParameterBase& to, float t) override;

private:
    int Accept(int value) const override { return Mathf::Clamp(value, m_min, m_max); }
    int m_min;
    int m_max;
};

class ColorParameter final : public VolumeParameter<Color> {
public:
    explicit ColorParameter(Color value, bool interpolated = true, bool overrides = false) :
          VolumeParameter(value, overrides),
          m_interpolated(interpolated)
    {}
    bool Interpolated() const { return m_interpolated; }
    void Interp(const VolumeParameterBase& to, float t) override;

private:
    bool m_interpolated;
};

// One effect's settings. A derived class lists its parameters with RegisterParameters in its
// constructor; copies are made through CreateDefault.
class VolumeComponent {
public:
    VolumeComponent() = default;
    VolumeComponent(const VolumeComponent&) = delete;
    VolumeComponent& operator=(const VolumeComponent&) = delete;
    virtual ~VolumeComponent() = default;

    bool active = true;
    virtual bool IsActive() const { return active; }
    // Whether the effect can run on tiled (mobile) renderers.
    virtual bool IsTileCompatible() const { return false; }

    const std::vector<VolumeParameterBase*>& Parameters() const { return m_parameters; }
    // A new component of the same type with its default values.
    virtual std::unique_ptr<VolumeComponent> CreateDefault() const = 0;

protected:
    void RegisterParameters(std::initializer_list<VolumeParameterBase*> parameters) { m_parameters = parameters; }

private:
    std::vector<VolumeParameterBase*> m_parameters;
};

template <class Derived> class VolumeComponentOf : public VolumeComponent {
public:
    std::unique_ptr<VolumeComponent> CreateDefault() const override { return std::make_unique<Derived>(); }
};

class VolumeProfile {
public:
    // Adds a component of type T (one per type; an existing one is returned).
    template <class T> T* Add()
    {
        if (T* existing = Get<T>())
            return existing;
        auto made = std::make_unique<T>();
        T* raw = made.get();
        m_components.push_back(std::move(made));
        return raw;
    }
    template <class T> T* Get() const
    {
        for (const auto& component : m_components)
            if (auto* typed = dynamic_cast<T*>(component.get()))
                return typed;
        return nullptr;
    }
    template <class T> bool TryGet(T*& component) const
    {
        component = Get<T>();
        return component != nullptr;
    }
    template <class T> bool Has() const { return Get<T>() != nullptr; }
    const std::vector<std::unique_ptr<VolumeComponent>>& components() const { return m_components; }

private:
    std::vector<std::unique_ptr<VolumeComponent>> m_components;
};

// A volume in the scene: its profile applies everywhere (global) with its weight.
class Volume final : public Behaviour {
public:
    bool isGlobal = true;
    float weight = 1.0f;
    float priority = 0.0f;
    std::shared_ptr<VolumeProfile> sharedProfile;
    // The profile the volume uses (its shared one).
    VolumeProfile* profile() const { return sharedProfile.get(); }
};

// The blended values of every component type a pass asked for.
class VolumeStack {
public:
    // The blended component of type T, made with its defaults on first request.
    template <class T> T* GetComponent()
    {
        auto& slot = m_components[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<T>();
        return static_cast<T*>(slot.get());
    }
    // Every component back to its default values (the components themselves stay).
    void ResetToDefaults();
    // The stack's component of the same type as `source`, made when missing.
    VolumeComponent& ComponentLike(const VolumeComponent& source);

private:
    std::map<std::type_index, std::unique_ptr<VolumeComponent>> m_components;
};

class VolumeManager {
public:
    static VolumeManager& instance();
    // The stack the cameras read.
    VolumeStack& stack() { return m_stack; }
    // Resets the stack and blends every active, enabled global volume into it.
    void Update(VolumeStack& stack);
    void Update() { Update(m_stack); }

private:
    VolumeStack m_stack;
};

} // namespace engine
