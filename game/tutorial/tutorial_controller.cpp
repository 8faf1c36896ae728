/*
 * Runs tutorial sequences and switches the game between normal input and tutorial mode. Initialize
 * collects the sequences, loads their saved state and activates the start sequence. An activation
 * comes back through OnSequenceActivate, which blocks input and listens for completion; completion
 * or a skip then opens input again, runs the queued actions, clears the pending sequence and
 * saves. The pending sequence is the shared state that the processors, pausing, skipping and scene
 * changes act on. Input flags changed while blocking are recorded so that they can be put back,
 * which makes the order of blocking, setting and clearing the pending sequence matter.
 */
#include "game/tutorial/tutorial_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/math/geometry_extensions.h"
#include "game/player/korvane_player.h"
#include "game/player/records/save_hook.h"
#include "game/player/tutorial/tutorial_system.h"
#include "game/screens/stage/ui_grid.h"
#include "game/services/assets/resource_controller.h"
#include "game/tutorial/tutorial_finds.h"
#include "game/tutorial/tutorial_processor.h"
#include "game/tutorial/tutorial_sequence.h"
#include "game/tutorial/ui_tutorial_canvas.h"
#include "game/ui/drag_detection.h"

namespace korvane {

namespace {

// The first text of a message's argument: a text, or the first of a list of texts.
std::string FirstText(const std::any& argument)
{
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty
    // argument or one of another type ends as an empty text. A bare character pointer is such
    // another type.
    if (const auto* text = std::any_cast<std::string>(&argument))
        return *text;
    if (const auto* list = std::any_cast<std::vector<std::string>>(&argument))
        return list->empty() ? std::string() : list->front();
    return {};
}

} // namespace

// Visits the sequences in list order and passes over references that no longer resolve. The
// completion pass in Initialize depends on that order.
template <class F> void TutorialController::ForEachSequence(F&& f) const
{
    // A copy: what f does may change the list's sequences, never the list.
    const auto sequences = TutoSeqs;
    for (const auto& ref : sequences)
        if (TutorialSequenceTimeline* sequence = ref.Get())
            f(*sequence);
}

void TutorialController::Awake() { DestroyIfDuplicate(); }

// The connected handlers capture this, so they must be dropped before the controller goes away.
void TutorialController::OnDestroy()
{
    m_activations.clear();
    m_pendingCompleted.Disconnect();
}

// The skip button's graphic joins the ignore list so that BlockGraphics leaves it clickable while
// the rest of the screen is blocked. Call this before Initialize, which hides the canvas it finds
// set.
void TutorialController::UseCanvas(UiTutorialCanvas& canvas)
{
    tutorialCanvas = canvas.GetGameObject();
    imgMaskHighlight = canvas.imgMaskHighlight;
    rtMaskHighlight = canvas.rtMaskHighlight;
    if (UiButton* skip = canvas.btnSkip.Get())
        if (engine::Graphic* graphic = skip->TargetGraphic())
            graphicIgnoreManageInput.emplace_back(graphic);
}

void TutorialController::Initialize()
{
    // When the tutorial is disabled, _bInit stays false, so a later call can still do the set-up.
    if (_bInit || DisableTutorial)
        return;
    const KorvanePlayer* player = KorvanePlayer::Player();
    _sys = player ? player->TutorialSys() : nullptr;
    _graphicAll.clear();
    // BlockGraphics and RestoreGraphics do nothing until this is set, so it has to come before the
    // ReadyForSequence call below.
    m_graphicMapMade = true;

    if (engine::GameObject* group = groupTimeLines.Get()) {
        for (TutorialSequenceTimeline* sequence : group->GetComponentsInChildren<TutorialSequenceTimeline>()) {
            // A second entry for the same sequence would make SaveRecord write it twice.
            const bool listed = std::any_of(TutoSeqs.begin(), TutoSeqs.end(),
                                            [sequence](const auto& ref) { return ref.Get() == sequence; });
            if (listed)
                continue;
            m_activations.push_back(sequence->onActivate.Add(
                [this](TutorialSequence& activated, bool active) { OnSequenceActivate(activated, active); }));
            TutoSeqs.emplace_back(sequence);
        }
    }

    if (engine::GameObject* canvas = tutorialCanvas.Get())
        canvas->SetActive(false);
    DeactivateEvery();
    // Starts from the normal state: inputs on, the tutorial camera off the main stack and the
    // tutorial elements hidden.
    ReadyForSequence(false);

    // Saved entries whose key matches no listed sequence are passed over, so an old record does
    // not stop the set-up.
    if (_sys && _sys->Data()) {
        for (const TutorialSequenceData& entry : _sys->Data()->SeqData)
            if (TutorialSequenceTimeline* sequence = FindSeq(entry.Key))
                sequence->Load(entry);
    }
    // One pass in list order: completion runs further down a chain only when the chain stands
    // in chain order in the list.
    ForEachSequence([this](TutorialSequenceTimeline& sequence) {
        // Take A leading to B and B leading to C, with A saved as complete. In list order A, B, C,
        // A completes B and then B completes C. In order C, B, A, B was visited before A completed
        // it, so C stays open.
        if (sequence.KeyNextSeq.empty() || !sequence.IsComplete())
            return;
        if (TutorialSequenceTimeline* next = FindSeq(sequence.KeyNextSeq))
            next->ForceComplete();
    });

    // This comes after loading and the completion pass, so a start sequence finished in an earlier
    // session is not played again.
    if (TutorialSequenceTimeline* start = FindSeq(startSeqKey); start && !start->IsComplete())
        ActiveSeq(start);
    _bInit = true;
}

// The first match wins, so of two sequences sharing a key the later one cannot be reached by key.
TutorialSequenceTimeline* TutorialController::FindSeq(std::string_view key) const
{
    for (const auto& ref : TutoSeqs)
        if (TutorialSequenceTimeline* sequence = ref.Get(); sequence && sequence->Key == key)
            return sequence;
    return nullptr;
}

// An empty or unknown key and a completed sequence are ignored without notice, so callers can pass
// a next key unchecked.
void TutorialController::ActiveSeq(std::string_view key)
{
    if (key.empty())
        return;
    TutorialSequenceTimeline* sequence = FindSeq(key);
    if (!sequence || sequence->IsComplete())
        return;
    ActiveSeq(sequence);
}

// This does not set the pending sequence itself. SetActive raises onActivate, and
// OnSequenceActivate does the rest for the sequences subscribed in Initialize.
void TutorialController::ActiveSeq(TutorialSequence* sequence)
{
    if (DisableTutorial || !sequence || sequence->IsComplete())
        return;
    if (engine::GameObject* canvas = tutorialCanvas.Get())
        canvas->SetActive(true);
    sequence->SetActive(true, true);
}

void TutorialController::OnSequenceActivate(TutorialSequence& sequence, bool active)
{
    if (!active)
        return;
    // Input is blocked before _pendingSequence changes, because BlockGraphics looks at the old
    // value. With nothing pending it starts a fresh record; with another sequence still pending it
    // keeps the flags recorded for that one.
    ReadyForSequence(true);
    // One completion connection is held at a time, so a sequence that was replaced while pending
    // no longer ends the tutorial step.
    m_pendingCompleted.Disconnect();
    _pendingSequence = &sequence;
    m_pendingCompleted =
        sequence.onCompleted.Add([this](TutorialSequence& completed) { OnSequenceCompleted(completed); });
}

// The finished sequence is fully cleared away before the next one starts. If ClearPendingSequence
// ran after ActiveSeq, it would deactivate the sequence just started.
void TutorialController::OnSequenceCompleted(TutorialSequence& sequence)
{
    if (engine::GameObject* canvas = tutorialCanvas.Get())
        canvas->SetActive(false);
    ReadyForSequence(false);
    // ReadyForSequence(false) has already emptied the recorded graphics and scrolls, so this
    // second call just enables the drag detectors and raycasters again.
    SetActiveInputs(true);
    // Queued actions undo what the finished sequence changed, so they run before the next one can
    // make changes of its own.
    RunOnSeqCompleted();
    ClearPendingSequence();
    // The completed sequence stays alive through this call (its object is only deactivated).
    const std::string next = sequence.KeyNextSeq;
    if (next.empty())
        DeactivateEvery();
    else
        ActiveSeq(next);
    // Saving comes last, so the record holds the state after the hand-over to the next sequence.
    SaveRecord();
}

// A skip covers the rest of the chain, not just the current sequence. With A pending, A leading to
// B and B to C, it skips A, then B and C in the loop, and stops at C's empty next key.
void TutorialController::OnClickSkip()
{
    TutorialSequence* pending = _pendingSequence.Get();
    if (!pending || pending->IsComplete())
        return;
    pending->Skip();
    // Chains have no cycles; a chain authored with one still ends, after as many steps as there
    // are sequences.
    std::string next = pending->KeyNextSeq;
    for (std::size_t steps = 0; !next.empty() && steps < TutoSeqs.size(); ++steps) {
        TutorialSequenceTimeline* sequence = FindSeq(next);
        // Coming back to the pending sequence ends the walk at once; a loop further down that
        // leaves it out is ended by the step count.
        if (!sequence || sequence == pending)
            break;
        sequence->Skip();
        next = sequence->KeyNextSeq;
    }
    ReadyForSequence(false);
    SetActiveInputs(true);
    RunOnSeqCompleted();
    ClearPendingSequence();
    SaveRecord();
}

// Switches both ways between tutorial mode and normal play. It can be repeated with the same
// value: the stack checks keep the camera from being added twice or removed when absent.
void TutorialController::ReadyForSequence(bool ready)
{
    // Being ready for a sequence means that normal input is off, hence the negation.
    SetActiveInputs(!ready);
    if (engine::Camera* cam = TutorialCam.Get()) {
        if (engine::Camera* main = engine::Camera::Main()) {
            if (ready && !main->StackContains(cam))
                main->AddToStack(cam);
            else if (!ready && main->StackContains(cam))
                main->RemoveFromStack(cam);
        }
    }
    for (const auto& element : TutorialElements)
        if (engine::GameObject* object = element.Get())
            object->SetActive(ready);
    // These elements are hidden by a zero scale instead of being deactivated, so their objects
    // stay active while out of sight.
    const engine::Vector3 scale = ready ? engine::Vector3{1.0f, 1.0f, 1.0f} : engine::Vector3{0.0f, 0.0f, 0.0f};
    for (const auto& element : resetElements)
        if (engine::Transform* transform = element.Get())
            transform->SetLocalScale(scale);
}

// Turns drag detection, scrolling and graphic raycasts on or off together. Scroll rects and
// graphics are recorded when blocked and put back from that record, while the detectors found on
// active objects are simply set.
void TutorialController::SetActiveInputs(bool enable)
{
    for (DragDetection* detector : FindOnActiveObjects<DragDetection>())
        detector->SetEnableDetection(enable);
    for (DragDetectionInRect* detector : FindOnActiveObjects<DragDetectionInRect>())
        detector->SetEnableDetection(enable);
    if (enable) {
        // Just the scroll rects switched off by an earlier blocking are enabled here, and those
        // destroyed since are passed over. Clearing the list afterwards keeps a later call from
        // enabling them again.
        for (const auto& ref : m_blockedScrolls)
            if (engine::ScrollRect* scroll = ref.Get())
                scroll->SetEnabled(true);
        m_blockedScrolls.clear();
    } else {
        for (engine::ScrollRect* scroll : engine::Object::FindObjectsOfType<engine::ScrollRect>()) {
            m_blockedScrolls.emplace_back(scroll);
            scroll->SetEnabled(false);
        }
    }
    if (enable)
        RestoreGraphics();
    else
        BlockGraphics();
}

bool TutorialController::Ignored(const engine::Graphic* graphic) const
{
    return std::any_of(graphicIgnoreManageInput.begin(), graphicIgnoreManageInput.end(),
                       [graphic](const auto& ref) { return ref.Get() == graphic; });
}

// Switches off raycasts on the graphics outside the ignore list and remembers the flag each had
// before.
void TutorialController::BlockGraphics()
{
    if (!m_graphicMapMade)
        return;
    // A graphic recorded by an earlier blocking keeps the flag it had then: recording it again
    // would record the blocked flag, and restoring would leave it dead.
    const bool held = !_graphicAll.empty() && _pendingSequence;
    if (!held)
        _graphicAll.clear();
    // Suppose a graphic starts with true and is blocked twice while a sequence is pending. The
    // first pass records true and sets false; the second finds the entry and adds nothing, so
    // restoring gives true. A second entry would hold false and, being applied later, would win.
    // Graphics that appeared in between are recorded with their own flag. The search through the
    // record runs per graphic, so repeated blocking costs more on large screens.
    for (engine::Graphic* graphic : engine::Graphic::FindAll(true)) {
        if (Ignored(graphic))
            continue;
        const bool recorded = held && std::any_of(_graphicAll.begin(), _graphicAll.end(), [graphic](const auto& entry) {
                                  return entry.first.Get() == graphic;
                              });
        if (!recorded)
            _graphicAll.emplace_back(graphic, graphic->RaycastTarget());
        graphic->SetRaycastTarget(false);
    }
}

void TutorialController::RestoreGraphics()
{
    if (!m_graphicMapMade)
        return;
    for (engine::GraphicRaycaster* raycaster : FindOnActiveObjects<engine::GraphicRaycaster>())
        raycaster->SetEnabled(true);
    // The record is emptied before the flags are applied, so the next blocking starts fresh and a
    // second restore has nothing to put back.
    const auto recorded = std::move(_graphicAll);
    _graphicAll.clear();
    for (const auto& [ref, flag] : recorded)
        if (engine::Graphic* graphic = ref.Get(); graphic && !Ignored(graphic))
            graphic->SetRaycastTarget(flag);
}

void TutorialController::RunOnSeqCompleted()
{
    if (onProcessOnSeqCompleted.empty())
        return;
    // The loop runs over a copy, so an action that adds to the list cannot invalidate it. Anything
    // added during the run is dropped by the clear below.
    const auto actions = onProcessOnSeqCompleted;
    for (const auto& action : actions)
        if (action)
            action();
    onProcessOnSeqCompleted.clear();
}

// The connection and the pointer are dropped before the sequence is deactivated, so code reacting
// to the deactivation already sees no pending sequence. Resetting _bPaused keeps a pause of the
// old sequence from being taken for one of the next.
void TutorialController::ClearPendingSequence()
{
    m_pendingCompleted.Disconnect();
    TutorialSequence* pending = _pendingSequence.Get();
    _pendingSequence = nullptr;
    _bPaused = false;
    if (pending)
        pending->SetActive(false, true);
}

void TutorialController::DeactivateEvery()
{
    ForEachSequence([](TutorialSequenceTimeline& sequence) { sequence.SetActive(false, true); });
}

// Writes a snapshot of the whole list, not just the sequence that changed. Without a tutorial
// system, as when Initialize found no player, nothing is saved.
void TutorialController::SaveRecord()
{
    if (!_sys)
        return;
    std::vector<TutorialSequenceData> entries;
    ForEachSequence([&entries](const TutorialSequenceTimeline& sequence) { entries.push_back(sequence.Save()); });
    _sys->UpdateSeqData(std::move(entries));
    QueueRecordSave(*_sys);
}

// The processor goes to the pending sequence; with none pending it is discarded. The Process
// methods below therefore have an effect only after OnSequenceActivate has run.
void TutorialController::ApplyProcessor(std::shared_ptr<TutorialProcessor> processor)
{
    if (TutorialSequence* pending = _pendingSequence.Get())
        pending->SetProcessor(std::move(processor));
}

void TutorialController::ProcessWaitButtonClick(UiButton* button)
{
    ApplyProcessor(std::make_shared<WaitButtonClickProcessor>(this, button));
}

void TutorialController::ProcessWaitObjectClick(engine::GameObject* target)
{
    ApplyProcessor(std::make_shared<WaitObjectClickProcessor>(this, target));
}

void TutorialController::ProcessDeployDiceFormation(const std::string& diceKey, engine::Vector2 coord)
{
    // The formation stays null when there is no player or formation system, and the processor is
    // still created with it.
    Formation* formation = nullptr;
    if (const KorvanePlayer* player = KorvanePlayer::Player(); player && player->FormationSys())
        formation = &player->FormationSys()->ActiveFormation();
    ApplyProcessor(std::make_shared<DeployDiceFormationProcessor>(this, diceKey, coord, formation));
}

// Changes the slots active now and queues the undo, which runs when the sequence is completed or
// skipped. Each call queues one more undo.
void TutorialController::SetSlotUsable(bool usable)
{
    for (UiGridSlot* slot : FindOnActiveObjects<UiGridSlot>())
        slot->SetUsable(usable);
    // The action holds a reference it can test instead of a bare this, so it does nothing if the
    // controller is gone by then.
    onProcessOnSeqCompleted.emplace_back([self = engine::Ref<TutorialController>(this)] {
        if (TutorialController* controller = self.Get())
            controller->RestoreSlotUsable();
    });
}

// The flag makes repeated notices harmless: a second pause is ignored, and a resume acts only on a
// pause made here.
void TutorialController::OnApplicationPause(bool paused)
{
    TutorialSequence* pending = _pendingSequence.Get();
    if (!pending)
        return;
    if (paused && !_bPaused) {
        pending->Pause();
        _bPaused = true;
    } else if (!paused && _bPaused) {
        pending->Resume();
        _bPaused = false;
    }
}

// Leaving the scene breaks off the pending sequence without completing it: no next sequence is
// started and no record is saved. The pending sequence is cleared before input is opened again.
void TutorialController::OnActiveSceneChange(engine::Scene, engine::Scene)
{
    TutorialSequence* pending = _pendingSequence.Get();
    if (!pending)
        return;
    if (engine::GameObject* canvas = tutorialCanvas.Get())
        canvas->SetActive(false);
    pending->Pause();
    ClearPendingSequence();
    ReadyForSequence(false);
}

void TutorialController::WaitTutorial() { DeactivateEvery(); }

void TutorialController::SetHighLightMaskImage(const std::string& address)
{
    engine::Image* image = imgMaskHighlight.Get();
    if (!image)
        return;
    // If no sprite is found for the address, the mask keeps its present image.
    if (auto sprite = ResourceController::instance()->GetSprite(address))
        image->SetSprite(address, *sprite);
}

void TutorialController::SetHighLightMaskImageSize(const std::string& size)
{
    engine::RectTransform* rect = rtMaskHighlight.Get();
    // A text that does not parse as a vector leaves the size alone, so width and height change
    // together or not at all.
    const auto vector = StringExtension::ToVector2(size);
    if (!rect || !vector)
        return;
    rect->SetSizeWithCurrentAnchors(engine::ERectAxis::HORIZONTAL, vector->x);
    rect->SetSizeWithCurrentAnchors(engine::ERectAxis::VERTICAL, vector->y);
}

// Maps a method name sent as text to a call. The false result tells the sender that the name is
// not handled here; a known name gives true even if the called method found nothing to do.
bool TutorialController::ReceiveMessage(std::string_view method, const std::any& argument)
{
    if (method == "WaitTutorial")
        WaitTutorial();
    else if (method == "SetHighLightMaskImage")
        SetHighLightMaskImage(FirstText(argument));
    else if (method == "SetHighLightMaskImageSize")
        SetHighLightMaskImageSize(FirstText(argument));
    else if (method == "OnClickSkip")
        OnClickSkip();
    else
        return false;
    return true;
}

} // namespace korvane
