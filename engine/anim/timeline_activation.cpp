/*
 * Switches a track's bound object on and off each processed frame, according to whether a clip has
 * weight.
 */
#include "engine/anim/timeline_activation.h"

#include "engine/anim/timeline_behaviour.h"
#include "engine/codec/json_record.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

struct ActivationBehaviour final : TimelineBehaviour {
    ENGINE_JSON_FIELDS()
};

class ActivationMixer final : public TimelineMixer {
public:
    void ProcessFrame(const TimelinePlayback& playback, const TimelineMixerFrame& frame) override
    {
        GameObject* object = playback.Binding();
        if (!object)
            return;
        // One weighted clip is enough, so overlapping clips keep the object active through their
        // blend.
        bool inside = false;
        for (const TimelineMixerInput& input : frame.inputs)
            inside = inside || input.weight > 0.0f;
        // Calls SetActive only on a change, not on every frame.
        if (object->ActiveSelf() != inside)
            object->SetActive(inside);
    }
};

} // namespace

void RegisterActivationTrack() { TimelineTypes::Register<ActivationBehaviour, ActivationMixer>("Activation"); }

} // namespace engine
