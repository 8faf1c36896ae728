/*
 * Supplies the behaviours that tutorial timelines play and registers each under the type name that
 * timeline files use. The JSON fields must be filled before OnBuilt, which turns scene keys and
 * some of the names into held references; the frame, clip, start and stop callbacks then act on
 * those references and test them for null at each use. Behaviours that need the tutorial's running
 * state reach it through the one TutorialController. Two kinds also share the enabled state of the
 * scene's raycasters, so clips of both in one timeline affect each other.
 */
#include "game/tutorial/tutorial_tracks.h"

#include <algorithm>
#include <string_view>

#include "engine/anim/timeline_behaviour.h"
#include "engine/anim/timeline_director.h"
#include "engine/codec/json_math.h"
#include "engine/codec/json_record.h"
#include "engine/core/game_object.h"
#include "engine/core/send_message.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/stage/i_formation_slot_lookup.h"
#include "game/screens/stage/ui_grid.h"
#include "game/services/media/localizer.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_finds.h"
#include "game/ui/ui_button.h"

namespace korvane {

namespace {

// --- lookups ---

engine::GameObject* Resolve(const engine::TimelinePlayback& playback, std::string_view key)
{
    // An empty key gives null without asking the director, so a setting left empty behaves like
    // one that resolves to nothing.
    return key.empty() ? nullptr : playback.Director().ResolveReference(key);
}

// A key that resolves to nothing and an object without a RectTransform both come back as null, so
// callers need only one test.
engine::RectTransform* ResolveRect(const engine::TimelinePlayback& playback, std::string_view key)
{
    engine::GameObject* object = Resolve(playback, key);
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// This searches the scene by name instead of going through the director, so the answer depends on
// the moment of the call. A caller whose object may appear later has to call again.
engine::RectTransform* FindRect(std::string_view name)
{
    engine::GameObject* object = name.empty() ? nullptr : engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// An object found under the name but carrying no UiButton counts as not found, which keeps a
// caller that retries every frame searching.
UiButton* FindButton(std::string_view name)
{
    engine::GameObject* object = name.empty() ? nullptr : engine::GameObject::Find(name);
    return object ? object->GetComponent<UiButton>() : nullptr;
}

// May give null; the behaviours here test the result before they use it.
TutorialController* Controller() { return TutorialController::instance(); }

// --- the kinds ---

// Hands the named button to the controller's wait-for-click step, once, on the first frame the
// button is found. A named object that is clicked but is no button (a tab, a list entry) is
// handed over as an object, and again whenever the name comes to another object (a list hands
// its pooled entries out anew when it refills).
class WaitButtonClickBehaviour final : public engine::TimelineBehaviour {
public:
    std::string TargetBtnName;
    ENGINE_JSON_FIELDS(TargetBtnName)

    void ProcessFrame(const engine::TimelinePlayback&, const engine::TimelineFrame&) override
    {
        // Only the button path below sets this flag. After an object hand-over the search goes on
        // every frame.
        if (_bInit)
            return;
        TutorialController* controller = Controller();
        engine::GameObject* object = TargetBtnName.empty() ? nullptr : engine::GameObject::Find(TargetBtnName);
        // Leaving without setting the flag makes the next frame try again, so the target may
        // appear after the clip has begun.
        if (!controller || !object)
            return;
        // The button test comes first, so an object that is a button and also handles clicks goes
        // to the controller as a button and ends the search.
        if (auto* button = object->GetComponent<UiButton>()) {
            controller->ProcessWaitButtonClick(button);
            _bInit = true;
        } else if (object != m_object.Get() && engine::ExecuteEvents::CanHandle<engine::IPointerClickHandler>(object)) {
            // Reached only when the object differs from the last one handed over. If the name
            // finds entry A on frames 1 to 50 and entry B from frame 51, the controller is called
            // twice, on frames 1 and 51.
            controller->ProcessWaitObjectClick(object);
            // Without this record the same object would be handed over again on every frame.
            m_object = object;
        }
    }

private:
    // The object handed over last; empty until the first hand-over and unused on the button path.
    engine::Ref<engine::GameObject> m_object;
    bool _bInit = false;
};

// Turns every active raycaster but those of its list on or off, once.
class ControlGraphicRaycasterBehaviour final : public engine::TimelineBehaviour {
public:
    std::vector<std::string> ignoreMask;
    bool bAct = false;
    ENGINE_JSON_FIELDS(ignoreMask, bAct)

    void OnBuilt(const engine::TimelinePlayback& playback) override
    {
        // Emptied first so that building again does not add the same raycasters twice.
        m_ignored.clear();
        // A key that resolves to nothing, or to an object without a raycaster, adds no entry and
        // so exempts nothing.
        for (const std::string& key : ignoreMask)
            if (engine::GameObject* object = Resolve(playback, key))
                if (auto* raycaster = object->GetComponent<engine::GraphicRaycaster>())
                    m_ignored.emplace_back(raycaster);
    }
    void ProcessFrame(const engine::TimelinePlayback&, const engine::TimelineFrame&) override
    {
        if (_bInit)
            return;
        // The switch is one pass over the raycasters active on this frame; one that becomes active
        // later is not touched by this clip. There is no stop handler, so the new state outlasts
        // the timeline until something else changes it.
        _bInit = true;
        // With A, B and C active, A on the ignore list and bAct false, B and C are turned off
        // while A keeps whatever state it had.
        for (engine::GraphicRaycaster* raycaster : FindOnActiveObjects<engine::GraphicRaycaster>()) {
            const bool ignored = std::any_of(m_ignored.begin(), m_ignored.end(),
                                             [raycaster](const auto& ref) { return ref.Get() == raycaster; });
            if (!ignored)
                raycaster->SetEnabled(bAct);
        }
    }

private:
    std::vector<engine::Ref<engine::GraphicRaycaster>> m_ignored;
    bool _bInit = false;
};

// Disables every active raycaster when the timeline is built, and enables exactly those again
// when it stops.
class DisableInputBehaviour final : public engine::TimelineBehaviour {
public:
    // No settings, but the field list is still declared, as in the other kinds.
    ENGINE_JSON_FIELDS()

    void OnBuilt(const engine::TimelinePlayback&) override
    {
        // Done while building and not on a frame, so these raycasters are already off when the
        // first frame is processed.
        for (engine::GraphicRaycaster* raycaster : engine::GraphicRaycaster::FindAll()) {
            // This list is the only record of what to turn on again, so every raycaster switched
            // off here has to be added to it.
            m_disabled.emplace_back(raycaster);
            raycaster->SetEnabled(false);
        }
    }
    void OnGraphStop(const engine::TimelinePlayback&) override
    {
        // A raycaster that no longer exists gives null here and is skipped.
        for (const auto& ref : m_disabled)
            if (engine::GraphicRaycaster* raycaster = ref.Get())
                raycaster->SetEnabled(true);
        // With the list empty, a further stop does not enable anything a second time.
        m_disabled.clear();
    }

private:
    std::vector<engine::Ref<engine::GraphicRaycaster>> m_disabled;
};

// Gives the named button its activated look and state, once it is found.
class FocusButtonInputBehaviour final : public engine::TimelineBehaviour {
public:
    std::string TargetBtnName;
    ENGINE_JSON_FIELDS(TargetBtnName)

    void ProcessFrame(const engine::TimelinePlayback&, const engine::TimelineFrame&) override
    {
        if (_bInit)
            return;
        // The lookup repeats each frame until a button is found; after that the held reference is
        // used.
        if (!m_button)
            m_button = FindButton(TargetBtnName);
        if (UiButton* button = m_button.Get()) {
            button->SetActivate(true);
            // Set only after a button was activated. From then on this behaviour leaves the button
            // alone, even if other code changes its state.
            _bInit = true;
        }
    }

private:
    engine::Ref<UiButton> m_button;
    bool _bInit = false;
};

// Keeps the mask on the named object (looked up when built).
class HighlightUiComponentBehaviour final : public engine::TimelineBehaviour {
public:
    std::string TargetUiName;
    std::string MaskUi;
    ENGINE_JSON_FIELDS(TargetUiName, MaskUi)

    void OnBuilt(const engine::TimelinePlayback& playback) override
    {
        // Looked up once, with no later retry: the target must be findable by name when the
        // timeline is built, otherwise the mask stays where it is.
        m_target = FindRect(TargetUiName);
        m_mask = ResolveRect(playback, MaskUi);
    }
    void ProcessFrame(const engine::TimelinePlayback&, const engine::TimelineFrame&) override
    {
        engine::RectTransform* target = m_target.Get();
        engine::RectTransform* mask = m_mask.Get();
        // Copied every frame so that the mask follows a target that moves or is laid out late.
        // Only the position is taken; the mask keeps its own size.
        if (target && mask)
            mask->GetTransform()->SetPosition(target->GetTransform()->Position());
    }

private:
    engine::Ref<engine::RectTransform> m_target;
    engine::Ref<engine::RectTransform> m_mask;
};

// A path and its speed for authoring; acts at no moment.
class MovingPathControlBehaviour final : public engine::TimelineBehaviour {
public:
    std::string MovingPath;
    float Speed = 0.0f;
    ENGINE_JSON_FIELDS(MovingPath, Speed)
};

// Keeps the target at the named origin plus an offset; the origin is looked up every frame.
class PositionUiOffsetBehaviour final : public engine::TimelineBehaviour {
public:
    std::string targetUi;
    std::string originUi;
    engine::Vector3 Offset;
    ENGINE_JSON_FIELDS(targetUi, originUi, Offset)

    void OnBuilt(const engine::TimelinePlayback& playback) override
    {
        m_target = ResolveRect(playback, targetUi);
        LookUpOrigin();
    }
    void ProcessFrame(const engine::TimelinePlayback&, const engine::TimelineFrame&) override
    {
        // Comes before the positions are read, so an origin that has just appeared is followed on
        // this same frame.
        LookUpOrigin();
        engine::RectTransform* target = m_target.Get();
        engine::RectTransform* origin = m_origin.Get();
        // With the origin at (100, 200, 0) and an Offset of (0, 50, 0), the target is placed at
        // (100, 250, 0).
        if (target && origin)
            target->GetTransform()->SetPosition(origin->GetTransform()->Position() + Offset);
    }

private:
    void LookUpOrigin()
    {
        // A failed lookup leaves the last origin in place, so the target does not lose its anchor
        // when the name is not found for a while.
        if (engine::RectTransform* found = FindRect(originUi))
            m_origin = found;
    }

    engine::Ref<engine::RectTransform> m_target;
    engine::Ref<engine::RectTransform> m_origin;
};

// A path, its speed and the rect it would move, for authoring; acts at no moment.
class UiMovingPathControlBehaviour final : public engine::TimelineBehaviour {
public:
    std::string TargetUi;
    std::string MovingPath;
    float Speed = 0.0f;
    ENGINE_JSON_FIELDS(TargetUi, MovingPath, Speed)
};

// Closes every grid cell when the timeline starts, then watches for the dice at the cell.
class DeployDiceOnFormationBehaviour final : public engine::TimelineBehaviour {
public:
    std::string DiceKey;
    engine::Vector2 Coord;
    ENGINE_JSON_FIELDS(DiceKey, Coord)

    void OnGraphStart(const engine::TimelinePlayback&) override
    {
        // Runs at timeline start, not at clip entry, so the cells are already closed during any
        // stretch before the clip.
        if (TutorialController* controller = Controller())
            controller->SetSlotUsable(false);
    }
    void OnClipEnter(const engine::TimelinePlayback&) override
    {
        if (_bInit)
            return;
        // Set whether or not a controller is there, so the first entry into the clip is the only
        // one that acts.
        _bInit = true;
        if (TutorialController* controller = Controller())
            controller->ProcessDeployDiceFormation(DiceKey, Coord);
    }

private:
    bool _bInit = false;
};

// A grid and a cell for authoring; acts at no moment.
class DeployOnGridSlotBehaviour final : public engine::TimelineBehaviour {
public:
    std::string TargetGrid;
    engine::Vector2 TargetSlotCoord;
    ENGINE_JSON_FIELDS(TargetGrid, TargetSlotCoord)
};

// Moves the indicator from Origin to Dest over the clip; both ends are read every frame.
class DragAnimBetweenBehaviour final : public engine::TimelineBehaviour {
public:
    std::string Indicator;
    std::string Origin;
    std::string Dest;
    ENGINE_JSON_FIELDS(Indicator, Origin, Dest)

    void OnBuilt(const engine::TimelinePlayback& playback) override
    {
        // Only the references are fixed here; positions are read per frame, so either end may
        // still move during the drag.
        m_indicator = ResolveRect(playback, Indicator);
        m_origin = ResolveRect(playback, Origin);
        m_dest = ResolveRect(playback, Dest);
    }
    void ProcessFrame(const engine::TimelinePlayback&, const engine::TimelineFrame& frame) override
    {
        engine::RectTransform* indicator = m_indicator.Get();
        engine::RectTransform* origin = m_origin.Get();
        engine::RectTransform* dest = m_dest.Get();
        // All three are needed. If one is missing the indicator is neither moved nor shown.
        if (!indicator || !origin || !dest)
            return;
        // The share of the clip that has passed, held to 0 through 1: 0.5 s into a 2 s clip gives
        // 0.25. A clip without length gives 1, which avoids dividing by zero and puts the
        // indicator at Dest.
        const float t =
            frame.duration > 0.0 ? engine::Mathf::Clamp01(static_cast<float>(frame.localTime / frame.duration)) : 1.0f;
        const engine::Vector3 from = origin->GetTransform()->Position();
        const engine::Vector3 to = dest->GetTransform()->Position();
        // From (0, 0, 0) to (400, 0, 0) at t = 0.25 this gives (100, 0, 0). The position is set
        // before the indicator is shown, so it does not appear at its old place first.
        indicator->GetTransform()->SetPosition(from + (to - from) * t);
        // The indicator shows only while a drag is shown (the canvas keeps it hidden otherwise).
        indicator->GetGameObject()->SetActive(true);
    }
    void OnGraphStop(const engine::TimelinePlayback&) override
    {
        // Hidden on stop because ProcessFrame only ever shows it.
        if (engine::RectTransform* indicator = m_indicator.Get())
            indicator->GetGameObject()->SetActive(false);
    }

private:
    engine::Ref<engine::RectTransform> m_indicator;
    engine::Ref<engine::RectTransform> m_origin;
    engine::Ref<engine::RectTransform> m_dest;
};

// Keeps a highlight on a cell of the formation editor, taken once the editor answers it.
template <bool Formation> class HighlightOnSlotBehaviour final : public engine::TimelineBehaviour {
public:
    std::string UiHighLight;
    engine::Vector2 Coord;
    ENGINE_JSON_FIELDS(UiHighLight, Coord)

    void OnBuilt(const engine::TimelinePlayback& playback) override
    {
        m_highlight = ResolveRect(playback, UiHighLight);
    }
    void ProcessFrame(const engine::TimelinePlayback&, const engine::TimelineFrame&) override
    {
        // As long as no slot is held, each frame asks again, so the editor may open after the clip
        // has begun. Once a slot is held the lookup, a search over the scene's objects, is
        // skipped.
        if (!m_slot) {
            if (const auto* lookup = engine::Object::FindObjectOfType<IFormationSlotLookup>())
                m_slot = Formation ? lookup->GetFormationSlot(Coord) : lookup->GetInventorySlot(Coord);
        }
        // The slot is kept but its position is read every frame, so the highlight follows when the
        // grid scrolls or is laid out again.
        UiGridSlot* slot = m_slot.Get();
        engine::RectTransform* highlight = m_highlight.Get();
        if (slot && highlight)
            highlight->GetTransform()->SetPosition(slot->GetTransform()->Position());
    }

private:
    engine::Ref<engine::RectTransform> m_highlight;
    engine::Ref<UiGridSlot> m_slot;
};
using HighlightOnFormationSlotBehaviour = HighlightOnSlotBehaviour<true>;
using HighlightOnInventorySlotBehaviour = HighlightOnSlotBehaviour<false>;

// Sets the key of a localised text when the timeline starts.
class LocalizerControlBehaviour final : public engine::TimelineBehaviour {
public:
    std::string TargetLocalizer;
    std::string Key;
    ENGINE_JSON_FIELDS(TargetLocalizer, Key)

    void OnBuilt(const engine::TimelinePlayback& playback) override
    {
        engine::GameObject* object = Resolve(playback, TargetLocalizer);
        // Null when the object is missing or has no Localizer; the start then changes nothing.
        m_localizer = object ? object->GetComponent<Localizer>() : nullptr;
    }
    void OnGraphStart(const engine::TimelinePlayback&) override
    {
        // The previous key is not remembered, so the text keeps the new one after the timeline
        // stops.
        if (Localizer* localizer = m_localizer.Get())
            localizer->SetKey(Key);
    }

private:
    engine::Ref<Localizer> m_localizer;
};

} // namespace

// Sends its message once per play to every component of the target, no receiver required.
class TriggerSendMessageBehaviour final : public engine::TimelineBehaviour {
public:
    std::string Target;
    std::string strMessage;
    std::vector<std::string> args;
    ENGINE_JSON_FIELDS(Target, strMessage, args)

    void ProcessFrame(const engine::TimelinePlayback& playback, const engine::TimelineFrame&) override
    {
        // ProcessFrame runs on every frame of the clip, so without this flag the message would go
        // out repeatedly.
        if (_bTriggered)
            return;
        // The target is resolved at the moment of sending, not in OnBuilt as in the kinds that
        // hold references.
        engine::SendMessage(Resolve(playback, Target), strMessage, args,
                            engine::ESendMessageOptions::DONT_REQUIRE_RECEIVER);
        _bTriggered = true;
    }

private:
    bool _bTriggered = false;
};

// These names must match the ones registered below: a kind that is added or renamed has to be
// changed in both places.
std::vector<std::string> TutorialTrackNames()
{
    return {"WaitButtonClick",          "ControlGraphicRaycaster",  "DisableInput",     "FocusButtonInput",
            "HighlightUiComponent",     "MovingPathControl",        "PositionUiOffset", "TriggerSendMessage",
            "UiMovingPathControl",      "DeployDiceOnFormation",    "DeployOnGridSlot", "DragAnimBetween",
            "HighlightOnFormationSlot", "HighlightOnInventorySlot", "LocalizerControl"};
}

// Ties each type name to the class that plays it. Timeline files refer to the names, so renaming
// one here breaks the files that use it, while renaming a class does not.
void RegisterTutorialTracks()
{
    using engine::TimelineTypes;
    TimelineTypes::Register<WaitButtonClickBehaviour>("WaitButtonClick");
    TimelineTypes::Register<ControlGraphicRaycasterBehaviour>("ControlGraphicRaycaster");
    TimelineTypes::Register<DisableInputBehaviour>("DisableInput");
    TimelineTypes::Register<FocusButtonInputBehaviour>("FocusButtonInput");
    TimelineTypes::Register<HighlightUiComponentBehaviour>("HighlightUiComponent");
    TimelineTypes::Register<MovingPathControlBehaviour>("MovingPathControl");
    TimelineTypes::Register<PositionUiOffsetBehaviour>("PositionUiOffset");
    TimelineTypes::Register<TriggerSendMessageBehaviour>("TriggerSendMessage");
    TimelineTypes::Register<UiMovingPathControlBehaviour>("UiMovingPathControl");
    TimelineTypes::Register<DeployDiceOnFormationBehaviour>("DeployDiceOnFormation");
    TimelineTypes::Register<DeployOnGridSlotBehaviour>("DeployOnGridSlot");
    TimelineTypes::Register<DragAnimBetweenBehaviour>("DragAnimBetween");
    // This kind and the next are one template; its flag alone decides whether Coord is looked up
    // in the formation or in the inventory.
    TimelineTypes::Register<HighlightOnFormationSlotBehaviour>("HighlightOnFormationSlot");
    TimelineTypes::Register<HighlightOnInventorySlotBehaviour>("HighlightOnInventorySlot");
    TimelineTypes::Register<LocalizerControlBehaviour>("LocalizerControl");
}

} // namespace korvane
