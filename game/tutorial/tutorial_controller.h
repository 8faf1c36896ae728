#pragma once
// The tutorial controller: a persistent scene singleton that runs the tutorial's sequences. At
// initialisation it restores which sequences are complete from the player's tutorial record,
// force-completes what follows a complete sequence in its chain (a run closed half-way through a
// chain does not resume inside it) and starts the first sequence. While a sequence runs, every
// graphic outside the tutorial's own controls stops taking raycasts, every drag detector and
// scroll view is off, and the tutorial's canvas, camera and elements show; completion or skip
// puts each graphic's own flag back, follows the chain by KeyNextSeq and saves the record.
//
// Rules callers rely on: at most one sequence is pending; the flags recorded at the first
// blocking are kept while a later activation blocks again, so restoring never brings back a
// blocked flag; a scene change hides the canvas, stops the pending sequence and frees the inputs
// (the kept-across-loads screens would otherwise stay blocked in the new scene).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/send_message.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "game/core/singleton/singleton.h"
#include "game/services/scenes/i_scene_change_receiver.h"
#include "game/ui/ui_button.h"

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

namespace korvane {

class TutorialProcessor;
class TutorialSequence;
class TutorialSequenceTimeline;
class TutorialSystem;
class UiTutorialCanvas;

class TutorialController : public SceneSingleton<TutorialController>,
                           public ISceneChangeReceiver,
                           public engine::IMessageReceiver {
public:
    static constexpr std::string_view tableName = "Tutorial";
    static constexpr const char* kStartSeqKey = "click_vantle";

    // --- template values ---
    std::vector<engine::Ref<TutorialSequenceTimeline>> TutoSeqs;
    engine::Ref<engine::GameObject> tutorialCanvas;
    std::string startSeqKey = kStartSeqKey;
    // Stacked on the main camera while a sequence runs.
    engine::Ref<engine::Camera> TutorialCam;
    engine::Ref<engine::Image> imgMaskHighlight;
    engine::Ref<engine::RectTransform> rtMaskHighlight;
    // The object whose active descendants hold the sequences.
    engine::Ref<engine::GameObject> groupTimeLines;
    // Shown while a sequence runs.
    std::vector<engine::Ref<engine::GameObject>> TutorialElements;
    // Scale one while a sequence runs, zero otherwise.
    std::vector<engine::Ref<engine::Transform>> resetElements;
    // The tutorial's own controls, which blocking leaves alone.
    std::vector<engine::Ref<engine::Graphic>> graphicIgnoreManageInput;
    bool DisableTutorial = false;

    // Runs once when the pending sequence completes or is skipped, then is emptied (actions added
    // while it runs are dropped with it).
    std::vector<std::function<void()>> onProcessOnSeqCompleted;

    // Takes the canvas, its highlight mask and its skip control (left alone by input blocking).
    void UseCanvas(UiTutorialCanvas& canvas);

    // Once: restore, chain, start. Nothing when done already or while DisableTutorial is set.
    void Initialize();
    bool IsInitialized() const { return _bInit; }

    // Start a sequence; nothing for a complete one, an unknown or empty key, or while disabled.
    void ActiveSeq(TutorialSequence* sequence);
    void ActiveSeq(std::string_view key);
    // The first sequence of the list with that key, or none.
    TutorialSequenceTimeline* FindSeq(std::string_view key) const;
    TutorialSequence* PendingSequence() const { return _pendingSequence.Get(); }
    bool IsPaused() const { return _bPaused; }

    // Attaches a step watcher to the pending sequence (dropped without one).
    void ApplyProcessor(std::shared_ptr<TutorialProcessor> processor);
    void ProcessWaitButtonClick(UiButton* button);
    // The same for a clicked object that is no button (a tab, a list entry).
    void ProcessWaitObjectClick(engine::GameObject* target);
    void ProcessDeployDiceFormation(const std::string& diceKey, engine::Vector2 coord);
    // Every active grid cell's usable flag; restored to usable when the sequence ends.
    void SetSlotUsable(bool usable);
    void RestoreSlotUsable() { SetSlotUsable(true); }

    // The skip control: the pending sequence and the rest of its chain are marked complete and
    // saved; no further sequence starts.
    void OnClickSkip();

    // Operations the scene invokes by name (messages of the timelines).
    void WaitTutorial();
    void SetHighLightMaskImage(const std::string& address);
    void SetHighLightMaskImageSize(const std::string& size);
    bool ReceiveMessage(std::string_view method, const std::any& argument) override;

    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSequenceActivate(TutorialSequence& sequence, bool active);
    void OnSequenceCompleted(TutorialSequence& sequence);
    void ReadyForSequence(bool ready);
    void SetActiveInputs(bool enable);
    void BlockGraphics();
    void RestoreGraphics();
    bool Ignored(const engine::Graphic* graphic) const;
    void RunOnSeqCompleted();
    void ClearPendingSequence();
    void DeactivateEvery();
    void SaveRecord();
    template <class F> void ForEachSequence(F&& f) const;

    engine::Ref<TutorialSequence> _pendingSequence;
    engine::ScopedConnection m_pendingCompleted;
    // Each blocked graphic with the raycast flag it had before; made at initialisation.
    std::vector<std::pair<engine::Ref<engine::Graphic>, bool>> _graphicAll;
    bool m_graphicMapMade = false;
    // The scroll views blocking turned off; restoring turns on these only (a screen may keep one
    // off for good, as the lobby's pager does).
    std::vector<engine::Ref<engine::ScrollRect>> m_blockedScrolls;
    // Scoped: a sequence that outlives the controller no longer calls it.
    std::vector<engine::ScopedConnection> m_activations;
    bool _bPaused = false;
    TutorialSystem* _sys = nullptr;
    bool _bInit = false;
};

} // namespace korvane
