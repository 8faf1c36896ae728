// The mailbox through the network controller's own delete request: only a 200 reply grants, and a
// delete whose reply was lost is granted exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "game/progression/inventory/inventory_system.h"
#include "game/progression/mail/mail_system.h"
#include "game/tables/tables.h"
#include "tests/game/online/online_fixture.h"

namespace korvane {
namespace {

using testing::Reply;

class MailBackendTest : public testing::OnlineFixture {
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        ASSERT_TRUE(Vessa::Tables::Item()
                        .Load({Vessa::RowItem("gold", "", "", EItemType::CURRENCY, true, 0, 0, 1000000, "")})
                        .ok);
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        mailbox = MailSystem::instance();
        ASSERT_NE(mailbox, nullptr);
        korvane::Mail mail;
        mail.mail_id = "m1";
        mail.mail_items = {{"gold", "CURRENCY", "500"}};
        mailbox->MailUpdateCallback({mail});
    }
    void TearDown() override
    {
        InventorySystem::Bind(nullptr);
        inventory.reset();
        OnlineFixture::TearDown();
        EXPECT_TRUE(Vessa::Tables::Item().Load({}).ok);
    }
    // Takes the first listed mail and waits for the request to end.
    void TakeFirst(double seconds = 5.0)
    {
        bool done = false;
        host->StartRoutine([](engine::Routine take, bool* out) -> engine::Routine {
            co_await std::move(take);
            *out = true;
        }(mailbox->List().front()->TryNetworkDelete(true), &done));
        ASSERT_TRUE(StepUntil([&] { return done; }, seconds));
    }

    std::unique_ptr<InventorySystem> inventory;
    MailSystem* mailbox = nullptr;
};

TEST_F(MailBackendTest, OnlyA200ReplyToTheDeleteGrantsTheMail)
{
    transport->Push(engine::net::ScriptedReply::Reply(201, Reply()));
    TakeFirst();
    EXPECT_EQ(InventorySystem::Stock("gold"), 0);
    ASSERT_EQ(mailbox->List().size(), 1u);
    EXPECT_FALSE(mailbox->List().front()->bReceived);

    transport->Push(engine::net::ScriptedReply::Reply(200, Reply()));
    TakeFirst();
    EXPECT_EQ(InventorySystem::Stock("gold"), 500);
    EXPECT_TRUE(mailbox->List().empty());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"POST /api/delMail", "POST /api/delMail"}));
}

// The first delete reaches the backend but its reply is lost; the retry finds the mail gone (270).
// The mail list decides, without the error popup: gone, the mail is granted once; still listed, it
// is not, and stays to be taken again.
TEST_F(MailBackendTest, ADeleteWhoseReplyWasLostIsSettledByTheMailList)
{
    using engine::net::ScriptedReply;
    struct Case {
        const char* name;
        bool stillListed; // the mail list after the delete still has the mail
    };
    const Case cases[] = {{"the mail is gone", false}, {"the mail is still there", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        korvane::Mail mail;
        mail.mail_id = c.stillListed ? "kept" : "gone";
        mail.mail_items = {{"gold", "CURRENCY", "500"}};
        mailbox->MailUpdateCallback({mail});
        const int gold = InventorySystem::Stock("gold");
        const std::size_t sent = Sent().size();
        const std::string list = c.stillListed
            ? R"([{"mail_id":"kept","mail_items":[{"itemKey":"gold","itemType":"CURRENCY","itemVal":"500"}]}])"
            : "[]";
        auto deletes = std::make_shared<int>(0);
        // By request, since the save of a grant goes out between them.
        transport->SetResponder([deletes, list](const engine::net::HttpRequest& request) {
            if (request.url.find("/api/delMail") != std::string::npos)
                return ++*deletes == 1 ? ScriptedReply::Hang() : ScriptedReply::Reply(270, Reply());
            if (request.url.find("/api/getMailList") != std::string::npos)
                return ScriptedReply::Reply(200, Reply("\"data\":" + list));
            return ScriptedReply::Reply(200, Reply());
        });
        TakeFirst(10.0);
        EXPECT_EQ(InventorySystem::Stock("gold"), gold + (c.stillListed ? 0 : 500));
        EXPECT_TRUE(PopupKeys().empty());
        EXPECT_TRUE(NetworkManager::IsRunning());
        std::vector<std::string> mailRequests;
        const std::vector<std::string> all = Sent();
        std::copy_if(all.begin() + static_cast<std::ptrdiff_t>(sent), all.end(), std::back_inserter(mailRequests),
                     [](const std::string& request) { return request.find("Mail") != std::string::npos; });
        EXPECT_EQ(mailRequests,
                  (std::vector<std::string>{"POST /api/delMail", "POST /api/delMail", "GET /api/getMailList"}));
        ASSERT_EQ(mailbox->List().size(), c.stillListed ? 1u : 0u);
        if (c.stillListed) {
            // Not deleted: it is taken normally, and granted once.
            transport->SetResponder([](const engine::net::HttpRequest&) { return ScriptedReply::Reply(200, Reply()); });
            TakeFirst();
            EXPECT_EQ(InventorySystem::Stock("gold"), gold + 500);
        }
    }
}

// Only a retry's 270 is left to the mail list: on the first try the mail was not there to take.
TEST_F(MailBackendTest, A270ToTheFirstTryGrantsNothingAndReachesTheErrorPopup)
{
    transport->Push(engine::net::ScriptedReply::Reply(270, Reply()));
    TakeFirst();
    EXPECT_EQ(InventorySystem::Stock("gold"), 0);
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{"MissingDataInformation"}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"POST /api/delMail"}));
}

} // namespace
} // namespace korvane
