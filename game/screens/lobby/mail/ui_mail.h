#pragma once
// The mailbox and a mail's contents. The mailbox lists the mails the backend holds for the player
// with their title, expiry and rewards, or the empty-mailbox notice; touching a mail opens it.
// Receiving asks the mail system to take the mail: the grant and the delete are the mail system's
// one step on the backend's reply, so closing a popup meanwhile loses nothing.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/text/date_time.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/mail/mail.h"
#include "game/progression/mail/mail_system.h"
#include "game/screens/lobby/level_reward/ui_reward_list_cell.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_popup_databased.h"

namespace korvane {

namespace mail_address {
inline constexpr std::string_view kMailCell = "UiPrefab/Popup/ui_mail_cell.prefab";
inline constexpr std::string_view kMailContent = "UiPrefab/Popup/popup_mail_content.prefab";
// The simple reward cell as a cell of the mails' reward lists.
inline constexpr std::string_view kMailRewardCell = "UiPrefab/Popup/ui_mail_reward_cell.prefab";
} // namespace mail_address

// The expiry as the period text shows it: "yyyy/MM/dd hh:mm", on the twelve-hour clock.
std::string MailPeriodText(const engine::DateTime& expiry);

class UiMailCell final : public UiCellView, public engine::IListViewDataSource {
public:
    engine::Ref<Localizer> localTitle;
    engine::Ref<Localizer> localPeriod;
    engine::Ref<engine::ListView> scroller; // the mail's rewards, left to right
    float CellSize = 220.0f;
    UiRewardListCell* _cellPrefab = nullptr;

    void RefreshUi(const std::shared_ptr<mailbox::Mail>& mail);
    void OnClickSelf();
    const std::shared_ptr<mailbox::Mail>& MailShown() const { return _mail; }

    void OnAwakeInit() override {}
    void Dispose() override {}

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

private:
    std::shared_ptr<mailbox::Mail> _mail;
};

class UiMailPopup final : public UiPopupDatabased<MailSystem>, public engine::IListViewDataSource {
public:
    engine::Ref<engine::ListView> _scroller;
    engine::Ref<engine::GameObject> goList;
    engine::Ref<engine::GameObject> goEmptyMail;
    UiMailCell* _cellPrefab = nullptr;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::FLOATING; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override { _updated.Disconnect(); }
    void PurgeCurrentData() override {}

    void OnClickReceiveAll();

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

private:
    void Subscribe();
    void OnMailUpdated();

    MailSystem::MailList _list;
    engine::ScopedConnection _updated;
};

class UiMailContentPopup final : public UiPopupDatabased<mailbox::Mail>, public engine::IListViewDataSource {
public:
    engine::Ref<Localizer> localTitle;
    engine::Ref<Localizer> localContent;
    engine::Ref<engine::GameObject> goPanelReward;
    engine::Ref<engine::ListView> rewardScroller;
    engine::Ref<engine::RectTransform> RtLayoutGroup;
    UiRewardListCell* _cellPrefab = nullptr;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::FLOATING; }
    void ReloadData() override;
    void RefreshUi() override {}
    void Clear() override {}
    void PurgeCurrentData() override {}

    void OnClickReceive();
    bool Receiving() const { return _receiving.IsRunning(); }

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

private:
    engine::Routine Receive(std::shared_ptr<mailbox::Mail> mail);

    engine::RoutineHandle _receiving;
};

} // namespace korvane
