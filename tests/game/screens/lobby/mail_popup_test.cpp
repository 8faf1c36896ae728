// The mailbox opened from the home tab: the empty-mailbox notice without mail, a mail listed and
// received from its contents popup (granted once, the mailbox then empty), a mail without rewards,
// and the period text on the twelve-hour clock.
#include <gtest/gtest.h>

#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/mail/mail_system.h"
#include "game/screens/lobby/mail/ui_mail.h"
#include "game/ui/ui_reward_popup.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

TEST(MailPeriodTextTest, TheExpiryIsWrittenOnTheTwelveHourClock)
{
    const struct {
        engine::DateTime expiry;
        const char* expected;
    } cases[] = {
        {engine::DateTime(2026, 3, 4, 15, 5), "2026/03/04 03:05"},
        {engine::DateTime(2026, 12, 31, 0, 30), "2026/12/31 12:30"},
        {engine::DateTime(2026, 1, 2, 9, 0), "2026/01/02 09:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailPeriodText(c.expiry), c.expected);
}

class MailPopupTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        ASSERT_TRUE(MailSystem::HasInstance());
        // The backend confirms every delete at once and lists nothing new.
        MailSystem::instance()->SetService(
            {[](std::function<void(std::vector<korvane::Mail>)>) -> engine::Routine { co_return; },
             [this](korvane::Mail mail, std::function<void()> confirm, std::function<void()>) -> engine::Routine {
                 ++deletes;
                 (void)mail;
                 confirm();
                 co_return;
             }});
    }
    static korvane::Mail MailOf(std::string id, std::vector<MailItemEnclosed> items)
    {
        korvane::Mail mail;
        mail.mail_id = std::move(id);
        mail.mail_title = "title_" + mail.mail_id;
        mail.mail_body = "body_" + mail.mail_id;
        mail.expiration_date = 1'800'000'000;
        mail.mail_items = std::move(items);
        return mail;
    }
    UiMailPopup* Open()
    {
        if (!ui->Tap("btnMail"))
            return nullptr;
        Step(2);
        return Find<UiMailPopup>("popup_mail");
    }
    int deletes = 0;
};

TEST_F(MailPopupTest, WithoutMailTheMailboxShowsItsEmptyNotice)
{
    MailSystem::instance()->MailUpdateCallback({});
    UiMailPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->goEmptyMail->ActiveSelf());
    EXPECT_FALSE(popup->goList->ActiveSelf());
}

TEST_F(MailPopupTest, TheOnlyMailIsReceivedOnceFromItsContentsAndTheMailboxEmpties)
{
    MailSystem::instance()->MailUpdateCallback({MailOf("m1", {{"gold", "CURRENCY", "100"}})});
    UiMailPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->goEmptyMail->ActiveSelf());
    auto* row = Find<UiMailCell>("mail_m1");
    ASSERT_NE(row, nullptr);
    const std::shared_ptr<mailbox::Mail> mail = row->MailShown();
    row->OnClickSelf();
    Step(2);
    auto* content = Find<UiMailContentPopup>("popup_mail_content");
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->goPanelReward->ActiveSelf());

    const std::int64_t gold = InventorySystem::Stock("gold");
    content->OnClickReceive();
    Step(3);
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + 100);
    EXPECT_EQ(deletes, 1);
    EXPECT_FALSE(content->GetGameObject()->ActiveInHierarchy()) << "the contents popup closes";
    EXPECT_NE(engine::GameObject::Find("reward_popup"), nullptr);
    EXPECT_TRUE(popup->goEmptyMail->ActiveSelf()) << "the open mailbox turns to the empty notice";
    EXPECT_TRUE(MailSystem::instance()->List().empty());

    // A second receive of the same mail asks nothing and grants nothing.
    content->ShowWithData(ViewData(mail), false);
    content->OnClickReceive();
    Step(3);
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + 100);
    EXPECT_EQ(deletes, 1);
}

// The backend answers a few frames after the delete: a second touch on receive meanwhile neither
// asks again nor closes the contents popup before the rewards show, and the mailbox that is back
// on screen when the answer comes turns to the empty notice.
TEST_F(MailPopupTest, ASecondTouchWhileTheBackendAnswersChangesNothing)
{
    bool answer = false;
    MailSystem::instance()->SetService(
        {[](std::function<void(std::vector<korvane::Mail>)>) -> engine::Routine { co_return; },
         [this, &answer](korvane::Mail, std::function<void()> confirm, std::function<void()>) -> engine::Routine {
             ++deletes;
             co_await engine::WaitUntil([&answer] { return answer; });
             confirm();
         }});
    MailSystem::instance()->MailUpdateCallback({MailOf("m3", {{"gold", "CURRENCY", "100"}})});
    UiMailPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto* row = Find<UiMailCell>("mail_m3");
    ASSERT_NE(row, nullptr);
    row->OnClickSelf();
    Step(2);
    auto* content = Find<UiMailContentPopup>("popup_mail_content");
    ASSERT_NE(content, nullptr);

    const std::int64_t gold = InventorySystem::Stock("gold");
    content->OnClickReceive();
    Step();
    content->OnClickReceive();
    Step(2);
    EXPECT_EQ(deletes, 1);
    EXPECT_TRUE(content->GetGameObject()->ActiveInHierarchy()) << "the popup waits for the answer";
    EXPECT_TRUE(content->Receiving());

    answer = true;
    Step(3);
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + 100);
    EXPECT_FALSE(content->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(Find<UiRewardPopup>("reward_popup"), nullptr) << "the rewards show once the answer came";
    EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(popup->goEmptyMail->ActiveSelf());
}

// The mailbox is hidden while a mail's contents show; a mail that leaves the list after the
// mailbox is back (an answer that comes late) still leaves the mailbox's rows.
TEST_F(MailPopupTest, TheMailboxShownAgainFollowsTheMailSystem)
{
    MailSystem::instance()->MailUpdateCallback({MailOf("d", {{"gold", "CURRENCY", "100"}})});
    UiMailPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickBack();
    Step();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(popup->goEmptyMail->ActiveSelf());
    const std::shared_ptr<mailbox::Mail> mail = MailSystem::instance()->List().front();
    engine::Routine take = mail->TryNetworkDelete(true);
    MailSystem::instance()->StartRoutine(std::move(take));
    Step(3);
    EXPECT_TRUE(MailSystem::instance()->List().empty());
    EXPECT_TRUE(popup->goEmptyMail->ActiveSelf());
}

// The backend refuses the delete: the contents popup closes, no reward popup opens, nothing is
// granted and the mail stays in the mailbox.
TEST_F(MailPopupTest, ARefusedReceiveClosesTheContentsAndKeepsTheMail)
{
    MailSystem::instance()->SetService(
        {[](std::function<void(std::vector<korvane::Mail>)>) -> engine::Routine { co_return; },
         [this](korvane::Mail, std::function<void()>, std::function<void()>) -> engine::Routine {
             ++deletes;
             co_return;
         }});
    MailSystem::instance()->MailUpdateCallback({MailOf("kept", {{"gold", "CURRENCY", "100"}})});
    UiMailPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto* row = Find<UiMailCell>("mail_kept");
    ASSERT_NE(row, nullptr);
    row->OnClickSelf();
    Step(2);
    auto* content = Find<UiMailContentPopup>("popup_mail_content");
    ASSERT_NE(content, nullptr);
    const std::int64_t gold = InventorySystem::Stock("gold");
    content->OnClickReceive();
    Step(3);
    EXPECT_EQ(deletes, 1);
    EXPECT_FALSE(content->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(engine::GameObject::Find("reward_popup"), nullptr);
    EXPECT_EQ(InventorySystem::Stock("gold"), gold);
    ASSERT_EQ(MailSystem::instance()->List().size(), 1u);
    EXPECT_FALSE(popup->goEmptyMail->ActiveSelf());
    EXPECT_NE(Find<UiMailCell>("mail_kept"), nullptr);
}

TEST_F(MailPopupTest, AMailWithoutRewardsHidesTheRewardPanel)
{
    MailSystem::instance()->MailUpdateCallback({MailOf("m2", {})});
    ASSERT_NE(Open(), nullptr);
    auto* row = Find<UiMailCell>("mail_m2");
    ASSERT_NE(row, nullptr);
    row->OnClickSelf();
    Step(2);
    auto* content = Find<UiMailContentPopup>("popup_mail_content");
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->goPanelReward->ActiveSelf());
}

// Each mail row lists its rewards in its own horizontal list, as does a mail's contents popup; a
// mail without rewards shows an empty reward row. A row's list takes drags (away from the mailbox)
// only while its rewards overflow it.
TEST_F(MailPopupTest, MailRowsAndContentsListTheirRewardsOneCellEach)
{
    std::vector<MailItemEnclosed> many;
    for (int i = 1; i <= 8; ++i)
        many.push_back({"gold", "CURRENCY", std::to_string(i)});
    MailSystem::instance()->MailUpdateCallback(
        {MailOf("m1", {{"gold", "CURRENCY", "100"}, {"dia", "CURRENCY", "20"}}), MailOf("m2", {}), MailOf("m3", many)});
    ASSERT_NE(Open(), nullptr);
    const auto values = [](engine::ListView& list) {
        std::vector<std::string> shown;
        for (int i = 0; i < list.NumberOfCells(); ++i) {
            auto* view = dynamic_cast<UiRewardListCell*>(list.GetCellViewAtDataIndex(i));
            shown.push_back(view && view->Cell() ? view->Cell()->TxtValue->Text() : "none");
        }
        return shown;
    };
    auto* gift = Find<UiMailCell>("mail_m1");
    auto* note = Find<UiMailCell>("mail_m2");
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(gift->scroller->Direction(), engine::EListDirection::HORIZONTAL);
    EXPECT_EQ(values(*gift->scroller), (std::vector<std::string>{"x100", "x20"}));
    EXPECT_TRUE(values(*note->scroller).empty());
    EXPECT_FALSE(gift->scroller->GetScrollRect()->Enabled()) << "two rewards fit their row";
    EXPECT_FALSE(note->scroller->GetScrollRect()->Enabled());
    auto* crowded = Find<UiMailCell>("mail_m3");
    ASSERT_NE(crowded, nullptr);
    EXPECT_TRUE(crowded->scroller->GetScrollRect()->Enabled()) << "eight rewards overflow their row";

    gift->OnClickSelf();
    Step(2);
    auto* content = Find<UiMailContentPopup>("popup_mail_content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(values(*content->rewardScroller), (std::vector<std::string>{"x100", "x20"}));
}

// A body of many lines (a key the texts lack shows marked as missing): in the frame the contents
// popup shows, the body is as tall as its text and the reward panel starts under it.
TEST_F(MailPopupTest, ALongBodyIsLaidOutOnTheFirstFrame)
{
    korvane::Mail record = MailOf("long", {{"gold", "CURRENCY", "100"}});
    record.mail_body.clear();
    for (int line = 0; line < 8; ++line)
        record.mail_body += "a line of the mail's body that is long enough to wrap ";
    MailSystem::instance()->MailUpdateCallback({record});
    ASSERT_NE(Open(), nullptr);
    auto* row = Find<UiMailCell>("mail_long");
    ASSERT_NE(row, nullptr);
    row->OnClickSelf(); // no frame after it
    auto* content = Find<UiMailContentPopup>("popup_mail_content");
    ASSERT_NE(content, nullptr);
    auto* body = content->localContent->GetGameObject()->GetComponent<engine::Text>();
    ASSERT_NE(body, nullptr);
    const float height = body->GetRectTransform()->Rect().height;
    EXPECT_GT(height, 3 * 32.0f) << "several lines";
    EXPECT_NEAR(height, body->PreferredHeight(), 1.0f);
    const float bodyBottom = body->GetRectTransform()->WorldCorners()[0].y;
    const float panelTop = engine::RectTransform::Of(content->goPanelReward.Get())->WorldCorners()[1].y;
    EXPECT_LE(panelTop, bodyBottom + 0.01f) << "the rewards start under the body";
}

TEST_F(MailPopupTest, ReceiveAllMergesTheSameCurrencyIntoOneEntry)
{
    MailSystem::instance()->MailUpdateCallback({MailOf("a", {{"gold", "CURRENCY", "100"}}),
                                                MailOf("b", {{"gold", "CURRENCY", "200"}}),
                                                MailOf("c", {{"gold", "CURRENCY", "300"}})});
    UiMailPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::int64_t gold = InventorySystem::Stock("gold");
    popup->OnClickReceiveAll();
    Step(4);
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + 600);
    auto* shown = Find<UiRewardPopup>("reward_popup");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Data(), nullptr);
    ASSERT_EQ(shown->Data()->size(), 1u);
    EXPECT_EQ(shown->Data()->front()->Value(), 600);
    EXPECT_TRUE(popup->goEmptyMail->ActiveSelf());
}

} // namespace
} // namespace korvane::testing
