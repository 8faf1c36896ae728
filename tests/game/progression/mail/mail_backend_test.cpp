// The mailbox through the network controller's own delete request: only a 200 reply grants.
#include <gtest/gtest.h>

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
    void TakeFirst()
    {
        bool done = false;
        host->StartRoutine([](engine::Routine take, bool* out) -> engine::Routine {
            co_await std::move(take);
            *out = true;
        }(mailbox->List().front()->TryNetworkDelete(true), &done));
        ASSERT_TRUE(StepUntil([&] { return done; }, 5.0));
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

} // namespace
} // namespace korvane
