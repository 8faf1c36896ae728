// The value records that carry a hit, a heal and a cool-time change to a body. They are copied on
// every hand-over; the pointers they hold name authors and authored data and are only valid for
// the call that delivers the record.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "game/battle/actors/actor_interfaces.h"
#include "game/core/events/game_event_param.h"

namespace korvane {

class AttachEffectDataset;
class SkillAction;

struct SDamageInfo {
    std::int64_t Dam = 0;
    IDamageInstigator* Instigator = nullptr;
    engine::Vector3 posTargeted{};
    engine::Vector3 posDetected{}; // where the hit was detected (the contact point)
    bool IsCritical = false;

    // Sets the author and the two positions; the amount and the critical flag stay.
    void Initialize(IDamageInstigator* instigator, engine::Vector3 targeted, engine::Vector3 detected)
    {
        Instigator = instigator;
        posTargeted = targeted;
        posDetected = detected;
    }
    void SetDamage(std::int64_t amount, bool critical)
    {
        Dam = amount;
        IsCritical = critical;
    }
};

struct SHealInfo {
    std::int64_t Amount = 0;
    const AttachEffectDataset* EffectData = nullptr; // the effect shown on the healed unit
    IHealInstigator* Instigator = nullptr;
    bool IsCritical = false;

    void Initialize(IHealInstigator* instigator, std::int64_t amount, const AttachEffectDataset* effectData,
                    bool critical)
    {
        Instigator = instigator;
        Amount = amount;
        EffectData = effectData;
        IsCritical = critical;
    }
};

struct SControlCoolTimeInfo {
    SkillAction* Instigator = nullptr;
    EControlValueType ControlValueType = EControlValueType::CONST;
    float Value = 0.0f;
    const AttachEffectDataset* EffectDataset = nullptr;
};

} // namespace korvane
