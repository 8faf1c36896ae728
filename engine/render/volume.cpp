/*
 * Blends volume settings into a stack in place: values return to their defaults, then each volume
 * in ascending priority pulls the current values toward its own, so the highest priority acts
 * last. Parameters are paired by index and cast without a check, so every instance of a component
 * type must register the same parameters in the same order.
 */
#include "engine/render/volume.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void ClampedFloatParameter::Interp(const VolumeParameterBase& to, float t)
{
    SetValue(Mathf::Lerp(m_value, static_cast<const ClampedFloatParameter&>(to).m_value, t));
}

void ClampedIntParameter::Interp(const VolumeParameterBase& to, float t)
{
    const float blended = Mathf::Lerp(static_cast<float>(m_value),
                                      static_cast<float>(static_cast<const ClampedIntParameter&>(to).m_value), t);
    // From 2 to 5 at 0.5 gives 3.5, which rounds to 4; SetValue then clamps to this parameter's
    // range.
    SetValue(static_cast<int>(std::lround(blended)));
}

void ColorParameter::Interp(const VolumeParameterBase& to, float t)
{
    const Color target = static_cast<const ColorParameter&>(to).m_value;
    if (!m_interpolated) {
        if (t > 0.0f)
            m_value = target;
        return;
    }
    m_value = Color::Lerp(m_value, target, t);
}

void VolumeStack::ResetToDefaults()
{
    for (auto& [type, component] : m_components) {
        const auto defaults = component->CreateDefault();
        const auto& from = defaults->Parameters();
        const auto& to = component->Parameters();
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
            to[i]->CopyValueFrom(*from[i]);
        component->active = defaults->active;
    }
}

VolumeComponent& VolumeStack::ComponentLike(const VolumeComponent& source)
{
    // typeid on a reference yields the object's dynamic type, so this finds the same slot as
    // GetComponent for that class.
    auto& slot = m_components[std::type_index(typeid(source))];
    if (!slot)
        slot = source.CreateDefault();
    return *slot;
}

VolumeManager& VolumeManager::instance()
{
    static auto* manager = new VolumeManager();
    return *manager;
}

void VolumeManager::Update(VolumeStack& stack)
{
    stack.ResetToDefaults();
    std::vector<Volume*> volumes = Object::FindObjectsOfType<Volume>();
    // Stable, so volumes of equal priority keep the order in which they were found.
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
    for (const Volume* volume : volumes) {
        const VolumeProfile* profile = volume->profile();
        const float weight = Mathf::Clamp01(volume->weight);
        if (!volume->isGlobal || !profile || weight <= 0.0f)
            continue;
        for (const auto& component : profile->components()) {
            if (!component->active)
                continue;
            VolumeComponent& target = stack.ComponentLike(*component);
            const auto& from = component->Parameters();
            const auto& to = target.Parameters();
            // Each blend starts from the previous result: from 0, a volume of 10 at weight 0.5
            // gives 5, then one of 20 at 0.5 gives 12.5.
            for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
                if (from[i]->overrideState)
                    to[i]->Interp(*from[i], weight);
        }
    }
}

} // namespace engine
