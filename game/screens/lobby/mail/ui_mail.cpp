/*
 * Fills the mailbox, its rows and the contents popup from the mail data, and turns touches into
 * receives. On each refresh the mailbox takes the mail system's list into _list, and its list view
 * callbacks hand every row its mail from there. A touched row opens the contents popup with that
 * same mail, and the popup's receive routine waits for the mail's delete before it shows the
 * rewards. The mailbox refreshes again when the mail system signals an update, as long as its
 * subscription is connected.
 */
#include "game/screens/lobby/mail/ui_mail.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/text/composite_format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/ui/ui_controller.h"

namespace korvane {

std::string MailPeriodText(const engine::DateTime& expiry) { return expiry.ToString("yyyy/MM/dd hh:mm"); }

// ---- UiMailCell ----

void UiMailCell::RefreshUi(const std::shared_ptr<mailbox::Mail>& mail)
{
    // Stored before the list reloads, because the data source callbacks below read the rewards
    // through _mail. The reload also comes before the null check, so a row given no mail doesn't
    // go on listing the rewards of the one it showed earlier.
    _mail = mail;
    if (engine::ListView* list = scroller.Get()) {
        list->SetDataSource(this);
        ReloadRewardList(*list);
    }
    if (!mail)
        return;
    GetGameObject()->SetName("mail_" + mail->mail_id);
    if (Localizer* title = localTitle.Get())
        title->SetKey(mail->mail_title);
    // The text key stays the one from the template; the expiry is just its argument.
    if (Localizer* period = localPeriod.Get())
        period->SetArgs({engine::FormatArg(MailPeriodText(mail->ExpiredDate))});
}

int UiMailCell::GetNumberOfCells(engine::ListView&) { return RewardListCount(_mail ? &_mail->Rewards : nullptr); }

float UiMailCell::GetCellViewSize(engine::ListView& list, int)
{
    return RewardListCellSize(_cellPrefab, list.Direction());
}

engine::ListCellView* UiMailCell::GetCellView(engine::ListView& list, int dataIndex, int)
{
    return RewardListCellView(list, _cellPrefab, _mail ? &_mail->Rewards : nullptr, dataIndex);
}

void UiMailCell::OnClickSelf()
{
    if (!_mail)
        return;
    // The popup is picked by its address, and the mail goes along as the data it shows.
    if (UiController* ui = UiController::HasInstance() ? UiController::instance() : nullptr)
        ui->ShowPopup<UiPopup>(mail_address::kMailContent, EPopupViewType::SYSTEM, _mail, true, false, false);
}

// ---- UiMailPopup ----

void UiMailPopup::OnAwakeInit()
{
    if (engine::ListView* list = _scroller.Get())
        list->SetDataSource(this);
}

// Renews the connection and nothing more: the mails themselves are read in RefreshUi.
void UiMailPopup::ReloadData() { Subscribe(); }

void UiMailPopup::Subscribe()
{
    // Dropped first, so that no connection to earlier data remains when m_data is null.
    _updated.Disconnect();
    if (m_data)
        _updated = m_data->onUpdate.Connect(engine::BindLive(this, [](UiMailPopup& popup) { popup.OnMailUpdated(); }));
}

void UiMailPopup::RefreshUi()
{
    // A hide ends the subscription (the contents popup hides the mailbox too): every showing
    // takes it again, so a mail received while the mailbox is back on screen leaves its list.
    if (!_updated.Connected())
        Subscribe();
    // Must be set before the list reloads, as GetNumberOfCells and GetCellView read _list. Without
    // data the list is empty and the notice appears.
    _list = m_data ? m_data->List() : MailSystem::MailList{};
    if (engine::ListView* list = _scroller.Get())
        list->ReloadData(0.0f);
    if (engine::GameObject* empty = goEmptyMail.Get())
        empty->SetActive(_list.empty());
    if (engine::GameObject* listed = goList.Get())
        listed->SetActive(!_list.empty());
}

void UiMailPopup::OnMailUpdated()
{
    ReloadData();
    RefreshUi();
}

void UiMailPopup::OnClickReceiveAll()
{
    if (!m_data)
        return;
    // The routine runs on the mail system's object: it finishes, and grants, also when the
    // mailbox closes meanwhile.
    m_data->StartRoutine(m_data->ReadMailAll(engine::BindLive(this, [](UiMailPopup& popup, const RewardList& received) {
        RewardList stacked;
        // Stacking yields pairs of key and reward; the reward popup takes a plain list, so the
        // keys are left out.
        for (const auto& [key, reward] : RewardContainer::Stacking(received))
            stacked.push_back(reward);
        ShowRewards(stacked);
        popup.RefreshUi();
    })));
}

int UiMailPopup::GetNumberOfCells(engine::ListView&) { return static_cast<int>(_list.size()); }

// Until the prefab is bound, the fallback equals the default of UiMailCell::CellSize.
float UiMailPopup::GetCellViewSize(engine::ListView&, int) { return _cellPrefab ? _cellPrefab->CellSize : 220.0f; }

engine::ListCellView* UiMailPopup::GetCellView(engine::ListView& list, int dataIndex, int)
{
    auto* row = _cellPrefab ? dynamic_cast<UiMailCell*>(list.GetCellView(_cellPrefab)) : nullptr;
    // An index outside _list returns the row without filling it, which keeps the element access in
    // range.
    if (row && dataIndex >= 0 && dataIndex < static_cast<int>(_list.size()))
        row->RefreshUi(_list[static_cast<std::size_t>(dataIndex)]);
    return row;
}

// ---- UiMailContentPopup ----

void UiMailContentPopup::OnAwakeInit()
{
    if (engine::ListView* list = rewardScroller.Get())
        list->SetDataSource(this);
}

int UiMailContentPopup::GetNumberOfCells(engine::ListView&)
{
    return RewardListCount(m_data ? &m_data->Rewards : nullptr);
}

float UiMailContentPopup::GetCellViewSize(engine::ListView& list, int)
{
    return RewardListCellSize(_cellPrefab, list.Direction());
}

engine::ListCellView* UiMailContentPopup::GetCellView(engine::ListView& list, int dataIndex, int)
{
    return RewardListCellView(list, _cellPrefab, m_data ? &m_data->Rewards : nullptr, dataIndex);
}

void UiMailContentPopup::ReloadData()
{
    if (!m_data)
        return;
    if (Localizer* title = localTitle.Get())
        title->SetKey(m_data->mail_title);
    if (Localizer* content = localContent.Get())
        content->SetKey(m_data->mail_body);
    // A mail without rewards hides the whole panel. This and the texts come before the forced
    // layout below, which has to measure their final state.
    if (engine::GameObject* panel = goPanelReward.Get())
        panel->SetActive(!m_data->Rewards.empty());
    if (engine::ListView* list = rewardScroller.Get()) {
        list->SetDataSource(this);
        ReloadRewardList(*list);
    }
    // Placed now, so the first frame shows the body at its height and the rewards under it.
    if (engine::RectTransform* layout = RtLayoutGroup.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
}

void UiMailContentPopup::OnClickReceive()
{
    // One receive at a time: a second touch while the backend answers would close the popup
    // before the first one shows what it gave.
    if (m_data && !_receiving.IsRunning())
        _receiving = StartRoutine(Receive(m_data));
}

engine::Routine UiMailContentPopup::Receive(std::shared_ptr<mailbox::Mail> mail)
{
    // The routine holds its own shared pointer to the mail, so the mail outlives the popup's hold
    // on it and bReceived can still be read after the hide. The popup closes whatever the outcome,
    // and the rewards are shown just when the mail was marked as received.
    co_await mail->TryNetworkDelete(true);
    UiPopup::HidePopup(this);
    if (mail->bReceived)
        ShowRewards(mail->Rewards);
}

} // namespace korvane
