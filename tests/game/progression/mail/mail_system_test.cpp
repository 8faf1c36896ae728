// The mailbox against a scripted backend: the items a mail becomes, the expiry day, polling at
// once and at the interval, taking one mail and every mail, and a mail granted once however the
// polls and deletes interleave.
#include "game/progression/mail/mail_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/tables/tables.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono;

// The backend's mail requests as the test answers them: polls answer at once with `answer`;
// deletes wait until the test answers them.
struct ScriptedMailBackend {
    // NONE is the pending state and keeps Remove suspended. CONFIRMED and UNSETTLED each run their
    // own callback; REFUSED ends the routine with neither, so the mailbox learns of a refusal only
    // by the routine finishing.
    enum class EAnswer { NONE, CONFIRMED, REFUSED, UNSETTLED };
    // One delete request, shared by the list and the routine that waits on it: the test writes the
    // answer through the list and the routine reads it. Clearing the list therefore leaves a
    // routine that is still waiting with a valid record.
    struct Delete {
        std::string mailId;
        EAnswer answer = EAnswer::NONE;
    };
    std::vector<korvane::Mail> answer;
    bool pollsAnswer = true; // false: a poll fails and calls nothing
    int polls = 0;
    // In the order the requests arrived, so an index names the n-th request since the list was
    // last cleared.
    std::vector<std::shared_ptr<Delete>> deletes;

    // A static coroutine that takes the backend by value: its frame owns a share, so the backend
    // lives as long as the routine does. There is no suspension before the callback, which is why
    // tests can look at the list without stepping a frame.
    static engine::Routine Poll(std::shared_ptr<ScriptedMailBackend> backend,
                                std::function<void(std::vector<korvane::Mail>)> callback)
    {
        // Counted before pollsAnswer is looked at, so a poll that fails still counts. The
        // unsettled cases rely on this to see that the mailbox asked at all.
        ++backend->polls;
        if (callback && backend->pollsAnswer)
            callback(backend->answer);
        co_return;
    }
    // Records the request, then waits across frames until a test sets the answer. The mail id is
    // kept so that a test can tell which mail a walk over several has reached.
    static engine::Routine Remove(std::shared_ptr<ScriptedMailBackend> backend, korvane::Mail mail,
                                  std::function<void()> confirm, std::function<void()> unsettled)
    {
        auto pending = std::make_shared<Delete>();
        pending->mailId = mail.mail_id;
        backend->deletes.push_back(pending);
        // Captures the shared record by value, so the check stays valid after the test clears the
        // deletes list.
        const auto answered = [pending] { return pending->answer != EAnswer::NONE; };
        co_await engine::WaitUntil(answered);
        if (pending->answer == EAnswer::CONFIRMED && confirm)
            confirm();
        if (pending->answer == EAnswer::UNSETTLED && unsettled)
            unsettled();
    }
};

// A mail with 500 gold and expiry 0 unless told otherwise. The 500 is the amount that the stock
// checks below add up.
korvane::Mail MailRecord(std::string id, std::vector<MailItemEnclosed> items = {{"gold", "CURRENCY", "500"}},
                         std::int64_t expiry = 0)
{
    korvane::Mail mail;
    mail.mail_id = std::move(id);
    mail.expiration_date = expiry;
    mail.mail_items = std::move(items);
    return mail;
}

// A bare behaviour on its own object that runs the routines a test starts.
class Host : public engine::Behaviour {};

// Wires the mailbox to the scripted backend and a real inventory, so a grant shows up as a change
// in stock. Tests drive it by scripting an answer, polling, taking mails and then answering the
// recorded deletes by index.
class MailTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        UseItems({testing::ItemRow("gold", 0, 1000000), testing::ItemRow("dia", 0, 1000000)});
        // The interval row goes in before the mailbox is first fetched, so no mailbox in these
        // tests starts without it; 60 is the figure the polling test steps against.
        ASSERT_TRUE(Vessa::Tables::Config().Load({Vessa::RowConfig("interval_request_mail", "60")}).ok);
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        mailbox = MailSystem::instance();
        ASSERT_NE(mailbox, nullptr);
        // Both lambdas read the fixture's backend at call time and pass on a share of it. They
        // capture the fixture itself, so the mailbox must be gone before the fixture is.
        mailbox->SetService(
            {[this](auto callback) { return ScriptedMailBackend::Poll(backend, std::move(callback)); },
             [this](korvane::Mail mail, std::function<void()> confirm, std::function<void()> unsettled) {
                 return ScriptedMailBackend::Remove(backend, std::move(mail), std::move(confirm), std::move(unsettled));
             }});
        updates = mailbox->onUpdate.Connect([this] { ++updated; });
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override
    {
        updates.Disconnect();
        // TearDown also runs after a SetUp that stopped at a failed assertion, when there may be
        // no mailbox to destroy.
        if (MailSystem::HasInstance())
            engine::Object::Destroy(mailbox->GetGameObject());
        // A frame runs between destroying the mailbox's object and unbinding the inventory, so
        // work still due in that frame finds the inventory bound.
        runner->Step();
        InventorySystem::Bind(nullptr);
        inventory.reset();
        // The tables are reached through static accessors and outlive the fixture, so the interval
        // row is emptied out before another test can see it.
        EXPECT_TRUE(Vessa::Tables::Config().Load({}).ok);
        ProgressionFixture::TearDown();
    }

    // The script stays in place after the call, so later polls get the same answer until a test
    // replaces it.
    void Answer(std::vector<korvane::Mail> mails)
    {
        backend->answer = std::move(mails);
        mailbox->RequestMailInterval();
    }
    // Answers the delete request of index i.
    void AnswerDelete(std::size_t i, bool confirmed)
    {
        // The bool form covers only a clear yes or no; an unsettled delete needs the enum
        // overload.
        AnswerDelete(i, confirmed ? ScriptedMailBackend::EAnswer::CONFIRMED : ScriptedMailBackend::EAnswer::REFUSED);
    }
    void AnswerDelete(std::size_t i, ScriptedMailBackend::EAnswer answer)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so tests check the
        // number of deletes themselves where later steps depend on it.
        ASSERT_LT(i, backend->deletes.size());
        backend->deletes[i]->answer = answer;
        // Several frames, because one wait hangs on another: the delete routine has to see its
        // answer, then whoever awaits it resumes, and a walk over several mails sends its next
        // request. Tests look for that request right after this call.
        for (int frame = 0; frame < 3; ++frame)
            runner->Step();
    }
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> ids;
        for (const auto& mail : mailbox->List())
            ids.push_back(mail->mail_id);
        return ids;
    }
    std::shared_ptr<mailbox::Mail> Listed(std::size_t i) const { return mailbox->List().at(i); }
    // Starts a fresh routine on each call, even for a mail already being taken, which is what lets
    // tests check that a second take sends no second request.
    void Take(const std::shared_ptr<mailbox::Mail>& mail) { host->StartRoutine(mail->TryNetworkDelete(true)); }

    std::shared_ptr<ScriptedMailBackend> backend = std::make_shared<ScriptedMailBackend>();
    std::unique_ptr<InventorySystem> inventory;
    MailSystem* mailbox = nullptr;
    Host* host = nullptr;
    engine::ScopedConnection updates;
    int updated = 0;
};

// Nine items go in and two come out, 500 gold and 30 dia, in their original order. The others are
// text that is no number, zero, a negative, a fraction, a number too large for 32 bits, an unknown
// kind "GOLD", and "ruby", which has no item row in SetUp. A bad item drops out alone and the good
// one after it still counts.
TEST_F(MailTest, EnclosedItemsBecomeRewardsAndBadOnesAreSkipped)
{
    Answer({MailRecord("m",
                       {{"gold", "CURRENCY", "500"},
                        {"gold", "CURRENCY", "abc"},
                        {"gold", "CURRENCY", "0"},
                        {"gold", "CURRENCY", "-5"},
                        {"gold", "CURRENCY", "1.5"},
                        {"gold", "CURRENCY", "99999999999"},
                        {"gold", "GOLD", "10"},
                        {"ruby", "CURRENCY", "10"},
                        {"dia", "CURRENCY", "30"}})});
    const auto mail = Listed(0);
    ASSERT_EQ(mail->Rewards.size(), 2u);
    EXPECT_EQ(mail->Rewards[0]->Key(), "gold");
    EXPECT_EQ(mail->Rewards[0]->Value, 500);
    EXPECT_EQ(mail->Rewards[1]->Key(), "dia");
    EXPECT_EQ(mail->Rewards[1]->Value, 30);
}

TEST_F(MailTest, TheExpiryDayIsTheUtcDateOfTheExpiry)
{
    const auto day = sys_days(year(2026) / 6 / 1);
    // Unix seconds for 23:30 UTC, 1780356600. The late hour matters: read in a time zone an hour
    // ahead, the same instant would already fall on 2 June.
    const std::int64_t lateEvening = duration_cast<seconds>((day + hours(23) + minutes(30)).time_since_epoch()).count();
    Answer({MailRecord("m", {}, lateEvening)});
    const auto mail = Listed(0);
    EXPECT_TRUE(mail->Rewards.empty());
    EXPECT_EQ(mail->ExpiredDate, *engine::DateTime::TryCreate(2026, 6, 1));
}

TEST_F(MailTest, ThePollRunsAtOnceThenEveryIntervalAndItsAnswerReplacesTheList)
{
    EXPECT_FLOAT_EQ(mailbox->IntervalSeconds(), 60.0f);
    // Set directly rather than through Answer, which would poll by itself and spoil the count of
    // polls that Initialize makes.
    backend->answer = {MailRecord("a"), MailRecord("b")};
    mailbox->Initialize();
    EXPECT_EQ(backend->polls, 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(updated, 1);
    EXPECT_TRUE(mailbox->IsActivateRedDot());

    backend->answer = {MailRecord("b")}; // "a" went away without being taken here
    runner->StepSeconds(59.0);
    EXPECT_EQ(backend->polls, 1);
    // 59 + 1.5 = 60.5 seconds since the first poll, just past the 60 second interval, while the
    // check at 59 seconds still saw one poll.
    runner->StepSeconds(1.5);
    EXPECT_EQ(backend->polls, 2);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b"}));

    backend->answer = {};
    runner->StepSeconds(60.0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(mailbox->IsActivateRedDot());
    EXPECT_TRUE(mailbox->IsCompleteRedDot());
}

TEST_F(MailTest, AMailIsGrantedOnceWhenTheBackendConfirmsItsDelete)
{
    Answer({MailRecord("a"), MailRecord("b")});
    const auto a = Listed(0);
    int received = 0;
    auto c = a->onReceived.Connect([&](mailbox::Mail&) { ++received; });
    Take(a);
    Take(a); // the delete is in flight: no second request
    ASSERT_EQ(backend->deletes.size(), 1u);
    // Nothing is granted while the delete is only requested; the gold arrives with the
    // confirmation.
    EXPECT_EQ(InventorySystem::Stock("gold"), 0);

    // A poll during the delete still lists it: the mail being taken stays listed as itself.
    Answer({MailRecord("a"), MailRecord("b")});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a", "b"}));
    // Compares the object and not just the id. A new object for "a" would have lost the delete in
    // flight and the onReceived subscription, and taking it would send a second request.
    EXPECT_EQ(Listed(0), a);
    Take(Listed(0));
    EXPECT_EQ(backend->deletes.size(), 1u);
    AnswerDelete(0, true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(InventorySystem::Stock("gold"), 500);
    EXPECT_TRUE(a->bDeleted);
    EXPECT_TRUE(a->bReceived);
    EXPECT_EQ(received, 1);

    Answer({MailRecord("a"), MailRecord("b")}); // a late answer sent before the delete
    // The mailbox has to remember that "a" was taken, since the answer alone would bring it back
    // and let its gold be granted again.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b"}));
    Take(a);
    EXPECT_EQ(backend->deletes.size(), 1u);
    EXPECT_EQ(InventorySystem::Stock("gold"), 500);
}

TEST_F(MailTest, ATakenMailLeavesTheListAndAFailedDeleteGrantsNothing)
{
    Answer({MailRecord("a"), MailRecord("b")});
    // Read after the list was filled, so the final check of before + 1 covers the whole of both
    // attempts: the refusal raises no update and the removal raises one.
    const int before = updated;
    Take(Listed(0));
    AnswerDelete(0, false);
    EXPECT_EQ(InventorySystem::Stock("gold"), 0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(Listed(0)->bReceived);
    Take(Listed(0)); // it can be tried again
    ASSERT_EQ(backend->deletes.size(), 2u);
    AnswerDelete(1, true);
    EXPECT_EQ(InventorySystem::Stock("gold"), 500);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(updated, before + 1);
}

TEST_F(MailTest, TakingEveryMailGrantsTheConfirmedOnesAndKeepsTheRest)
{
    Answer({MailRecord("a", {{"gold", "CURRENCY", "100"}}), MailRecord("b", {{"gold", "CURRENCY", "200"}}),
            MailRecord("c", {{"dia", "CURRENCY", "300"}})});
    std::vector<std::string> granted;
    bool called = false;
    // The walk sends one delete at a time and waits for its answer before the next, so the request
    // count climbs 1, 2, 3 as the test answers them.
    host->StartRoutine(mailbox->ReadMailAll([&](const RewardList& rewards) {
        called = true;
        for (const auto& reward : rewards)
            granted.push_back(reward->Key() + " " + std::to_string(reward->Value));
    }));
    ASSERT_EQ(backend->deletes.size(), 1u);
    AnswerDelete(0, true);
    // A poll while the walk waits replaces the list; the walk goes on with the mails it started with.
    Answer({MailRecord("a", {{"gold", "CURRENCY", "100"}}), MailRecord("b", {{"gold", "CURRENCY", "200"}}),
            MailRecord("c", {{"dia", "CURRENCY", "300"}})});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b", "c"}));
    ASSERT_EQ(backend->deletes.size(), 2u);
    // A refusal in the middle does not end the walk: "c" is still requested, and "b" stays in the
    // list with its 200 gold ungranted.
    AnswerDelete(1, false);
    ASSERT_EQ(backend->deletes.size(), 3u);
    EXPECT_EQ(backend->deletes[2]->mailId, "c");
    AnswerDelete(2, true);
    runner->Step();
    ASSERT_TRUE(called);
    // The callback gets only what was granted, in mail order, and once for the whole walk rather
    // than per mail.
    EXPECT_EQ(granted, (std::vector<std::string>{"gold 100", "dia 300"}));
    EXPECT_EQ(InventorySystem::Stock("gold"), 100);
    EXPECT_EQ(InventorySystem::Stock("dia"), 300);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b"}));
}

// A retry of a delete that found no such mail: the delete before it may have taken effect with
// its reply lost. The mailbox asks for the list at once; what it says decides, and the mail is
// granted exactly once either way.
TEST_F(MailTest, AnUnsettledDeleteIsSettledByTheNextMailList)
{
    using EAnswer = ScriptedMailBackend::EAnswer;
    struct Case {
        const char* name;
        bool listAnswers;   // the settling list request brings an answer
        bool stillListed;   // the backend lists the mail from then on
        bool grantedAtOnce; // the settling list grants it
    };
    const Case cases[] = {
        {"the list no longer has it: it was deleted", true, false, true},
        {"the list still has it: it was not", true, true, false},
        {"no answer: the next poll settles it", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mailbox lives across the three cases and leaves out mails it has already taken, so
        // each case needs an id of its own. "b" can be reused because no case takes it.
        const std::string id = std::string("mail ") + c.name;
        const int gold = InventorySystem::Stock("gold");
        // Starts the indexes at 0 again for this case.
        backend->deletes.clear();
        backend->pollsAnswer = true;
        Answer({MailRecord(id), MailRecord("b")});
        const auto mail = Listed(0);
        int received = 0;
        auto counted = mail->onReceived.Connect([&](mailbox::Mail&) { ++received; });
        Take(mail);
        // Changed only after the take, so the mail is taken from a list that had it and the
        // settling request is the first to see the new state.
        backend->answer = c.stillListed ? std::vector{MailRecord(id), MailRecord("b")} : std::vector{MailRecord("b")};
        backend->pollsAnswer = c.listAnswers;
        const int polls = backend->polls;
        AnswerDelete(0, EAnswer::UNSETTLED);
        // No test code polls between the two readings, so the extra poll is the mailbox asking by
        // itself, and it counts even in the case where no answer comes.
        EXPECT_EQ(backend->polls, polls + 1);
        EXPECT_EQ(InventorySystem::Stock("gold"), gold + (c.grantedAtOnce ? 500 : 0));
        EXPECT_EQ(received, c.grantedAtOnce ? 1 : 0);

        if (!c.listAnswers) {
            Take(mail); // still unsettled: no second delete
            EXPECT_EQ(backend->deletes.size(), 1u);
            backend->pollsAnswer = true;
            // The scripted list has lacked this mail since the take, so the first poll that does
            // get an answer settles the delete as done and grants the gold.
            mailbox->RequestMailInterval();
            EXPECT_EQ(received, 1);
        } else if (c.stillListed) {
            EXPECT_EQ(Listed(), (std::vector<std::string>{id, "b"}));
            Take(Listed(0)); // not deleted: it can be taken again
            ASSERT_EQ(backend->deletes.size(), 2u);
            AnswerDelete(1, true);
        }
        // The three cases meet here: granted by the settling list, by a second delete, or by a
        // later poll, the stock is up by 500 and not 1000.
        EXPECT_EQ(InventorySystem::Stock("gold"), gold + 500);
        // Granted once: later answers and takes change nothing.
        backend->answer = {MailRecord("b")};
        mailbox->RequestMailInterval();
        Take(mail);
        runner->Step();
        EXPECT_EQ(InventorySystem::Stock("gold"), gold + 500);
        EXPECT_EQ(Listed(), (std::vector<std::string>{"b"}));
    }
}

TEST_F(MailTest, TakingEveryMailHandsOverTheRewardsOfADeleteTheListSettled)
{
    Answer({MailRecord("a", {{"gold", "CURRENCY", "100"}}), MailRecord("b", {{"gold", "CURRENCY", "200"}})});
    std::vector<std::string> granted;
    bool called = false;
    host->StartRoutine(mailbox->ReadMailAll([&](const RewardList& rewards) {
        called = true;
        for (const auto& reward : rewards)
            granted.push_back(reward->Key() + " " + std::to_string(reward->Value));
    }));
    // Set after "a" was requested: its absence from this list is what turns the unsettled delete
    // into a grant.
    backend->answer = {MailRecord("b", {{"gold", "CURRENCY", "200"}})};
    AnswerDelete(0, ScriptedMailBackend::EAnswer::UNSETTLED);
    ASSERT_EQ(backend->deletes.size(), 2u);
    AnswerDelete(1, true);
    runner->Step();
    ASSERT_TRUE(called);
    // The 100 gold of "a" came by way of the list and not by a confirmed delete, yet the walk
    // still hands it over, ahead of "b", whose delete was confirmed.
    EXPECT_EQ(granted, (std::vector<std::string>{"gold 100", "gold 200"}));
    EXPECT_EQ(InventorySystem::Stock("gold"), 300);
    EXPECT_TRUE(Listed().empty());
}

} // namespace
} // namespace korvane
