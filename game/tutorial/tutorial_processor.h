#pragma once
// Step watchers: a timeline track attaches one to the running tutorial sequence, which completes
// itself once the watcher reports completion. A wait-for-click watcher opens one button and waits
// for its click; a deployment watcher opens the source and destination cells of the board and
// waits for the formation to hold the dice at the destination.
//
// The click listener and the formation subscription end only with completion: a step that ends
// otherwise (skip, scene change) leaves them, and a later click or update then only marks the
// abandoned watcher complete.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "game/core/grid/grid_records.h"
#include "game/ui/ui_button.h"

#include "engine/core/behaviour.h"
#include "engine/ui/event_interfaces.h"

namespace engine {
class GameObject;
}

namespace korvane {

class Formation;
class UiFormationSlot;
class UiGridSlot;

class TutorialProcessor {
public:
    explicit TutorialProcessor(engine::Behaviour* owner) : _behaviour(owner) {}
    virtual ~TutorialProcessor() = default;
    TutorialProcessor(const TutorialProcessor&) = delete;
    TutorialProcessor& operator=(const TutorialProcessor&) = delete;

    bool IsComplete() const { return m_isComplete; }
    void Complete() { m_isComplete = true; }

protected:
    engine::Ref<engine::Behaviour> _behaviour;

private:
    bool m_isComplete = false;
};

class WaitButtonClickProcessor : public TutorialProcessor {
public:
    // Makes the button pressable and completes at its next click.
    WaitButtonClickProcessor(engine::Behaviour* owner, UiButton* button);

private:
    engine::Ref<UiButton> _targetBtn;
    engine::ScopedConnection m_click;
};

// Hears the clicks on its object beside the object's own click handlers (a tab or a list entry,
// which are no buttons), for a wait-for-click step on such a target. It hears the release that
// makes the click, which comes just before it: a click handler that hides its own object (a list
// entry opening a full-screen popup) would keep a later handler from hearing the click itself.
class TutorialClickRelay : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    engine::Signal<> onClick;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

// A wait-for-click step on an object that is clicked but is no button: its graphics take raycasts
// again and the step completes at the object's next click.
class WaitObjectClickProcessor : public TutorialProcessor {
public:
    WaitObjectClickProcessor(engine::Behaviour* owner, engine::GameObject* target);

private:
    engine::ScopedConnection m_click;
};

class DeployDiceFormationProcessor : public TutorialProcessor {
public:
    // Opens the first active cell holding a dice of diceKey and the formation cell at coord (both
    // parts truncated toward zero), then completes once formation (none: never) holds a dice of
    // that key at the destination.
    DeployDiceFormationProcessor(engine::Behaviour* owner, std::string diceKey, engine::Vector2 coord,
                                 Formation* formation);

    GridCoordinate DestCoord() const { return _destCoord; }
    UiGridSlot* SourceSlot() const { return m_sourceSlot.Get(); }
    UiFormationSlot* DestSlot() const { return _destSlot.Get(); }

private:
    void OnFormationUpdated(Formation& formation);

    GridCoordinate _destCoord;
    std::string _diceKey;
    engine::Ref<UiGridSlot> m_sourceSlot;
    engine::Ref<UiFormationSlot> _destSlot;
    Formation* _targetFormation = nullptr;
    engine::ScopedConnection m_formationUpdates;
};

} // namespace korvane
