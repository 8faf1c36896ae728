/*
 * Starts tutorial sequences once their conditions hold. The base class runs the flow after each
 * update and the subclasses only answer OnCheckCondition, which is asked again every frame until
 * the trigger disables itself.
 */
#include "game/tutorial/tutorial_trigger.h"

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/player/korvane_player.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_sequence.h"

namespace korvane {

void TutorialSequenceTrigger::Start()
{
    // A sequence set in the template wins over the one on the same object.
    if (!Sequence)
        Sequence = GetComponent<TutorialSequence>();
}

void TutorialSequenceTrigger::LateUpdate()
{
    TutorialSequence* sequence = Sequence.Get();
    if (!sequence)
        return;
    if (sequence->IsComplete()) {
        SetEnabled(false);
        return;
    }
    // The condition is tested last, so its scene lookups are skipped while the sequence runs.
    if (!sequence->IsActive() && OnCheckCondition()) {
        if (TutorialController* controller = TutorialController::instance())
            controller->ActiveSeq(sequence->Key);
        SetEnabled(false);
    }
}

bool DeployDiceTutorialSequenceTrigger::OnCheckCondition()
{
    const KorvanePlayer* player = KorvanePlayer::Player();
    // Without a player or formation the answer is no, and the next frame asks again.
    if (!player || !player->FormationSys())
        return false;
    return player->FormationSys()->ActiveFormation().List().empty() &&
        engine::SceneManager::GetActiveScene().Name() == kPlaySceneName;
}

bool SceneTutorialSequenceTrigger::OnCheckCondition()
{
    const TutorialController* controller = TutorialController::HasInstance() ? TutorialController::instance() : nullptr;
    if (!controller || !controller->IsInitialized() || controller->PendingSequence())
        return false;
    if (engine::SceneManager::GetActiveScene().Name() != SceneName)
        return false;
    if (!ShownName.empty() && !engine::GameObject::Find(ShownName))
        return false;
    if (AfterSeqKey.empty())
        return true;
    const TutorialSequence* after = controller->FindSeq(AfterSeqKey);
    // An unknown key counts as not complete, so the trigger keeps waiting.
    return after && after->IsComplete();
}

} // namespace korvane
