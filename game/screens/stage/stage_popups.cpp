/*
 * Fills the result popup from its data and turns the buttons of the result and pause popups into
 * game-state changes; each handler asks for its change first and then hides its popup.
 */
#include "game/screens/stage/stage_popups.h"

#include "game/battle/waves/game_manager.h"

namespace korvane {

void UiResultPopup::ReloadData()
{
    if (!m_data)
        return;
    if (UiText* text = txtResult.Get())
        text->Set(std::string(engine::EnumName(m_data->clearType)));
    if (engine::GameObject* next = btnContinue.Get())
        next->SetActive(m_data->clearType == EGameClearType::CLEAR);
}

void UiResultPopup::OnContinueBtnClick()
{
    // Repeats the condition of ReloadData, so a press that arrives without data or with a result
    // other than CLEAR changes nothing.
    if (!m_data || m_data->clearType != EGameClearType::CLEAR)
        return;
    GameManager::ChangeGameState(EGameState::ON_CHANGE_STATE_CUT_SCENE);
    UiPopup::HidePopup(this);
}

void UiResultPopup::OnRetryBtnClick()
{
    // Retry asks for the same state as continue, but whatever the result was.
    GameManager::ChangeGameState(EGameState::ON_CHANGE_STATE_CUT_SCENE);
    UiPopup::HidePopup(this);
}

void UiResultPopup::OnReplayBtnClick() { OnRetryBtnClick(); }

void UiResultPopup::OnHomeBtnClick()
{
    GameManager::GameFinish();
    UiPopup::HidePopup(this);
}

void UiResultPopup::CollectReferences(References& out) const
{
    out.emplace_back("txtResult", txtResult.Get());
    out.emplace_back("btnContinue", btnContinue.Get());
}

void UiPausePopup::OnClickHome()
{
    GameManager::ChangeGameState(EGameState::ON_FORCE_GAME_FINISH);
    UiPopup::HidePopup(this);
}

} // namespace korvane
