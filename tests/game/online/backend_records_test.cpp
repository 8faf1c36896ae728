// The requests' addresses, methods and bodies, and what the network controller reads from replies.
#include <gtest/gtest.h>

#include "game/online/compress_util.h"
#include "tests/game/online/online_fixture.h"

namespace korvane {
namespace {

using testing::Reply;

class BackendRecordsTest : public testing::OnlineFixture {
protected:
    // Drives a routine to its end by wrapping it in an outer one that sets the flag once the inner
    // has finished. A failed assertion here leaves only this helper, so the calling test carries
    // on with its next line.
    void Run(engine::Routine routine)
    {
        bool done = false;
        // The lambda takes the routine and the flag as parameters, not captures: a coroutine keeps
        // its parameters in its own frame, while captures would be gone with the temporary lambda
        // at its first suspension.
        host->StartRoutine([](engine::Routine inner, bool* out) -> engine::Routine {
            co_await std::move(inner);
            *out = true;
        }(std::move(routine), &done));
        // Five seconds are counted in frames, 5 * 60 + 1 = 301 steps, not in real time.
        ASSERT_TRUE(StepUntil([&] { return done; }, 5.0));
    }
};

TEST_F(BackendRecordsTest, EveryRequestHasItsMethodAddressAndBody)
{
    // The responder gives the same successful reply to each request, so the calls below need no
    // scripted queue and their number is checked afterwards.
    transport->SetResponder(
        [](const engine::net::HttpRequest&) { return engine::net::ScriptedReply::Reply(200, Reply("\"data\":[]")); });
    Run(NetworkController::RequestServerStatus());
    Run(NetworkController::RequestLogIn(nullptr)); // before sign-in: an empty user id
    // The id holds a space and an ampersand on purpose; unescaped, the ampersand would end the
    // userId parameter early.
    network->InitializeFromAuth("user 1&x");
    network->InitializeFromAuth(""); // ignored
    Run(NetworkController::RequestLoad("Dice", [](const std::string&) { return true; }));
    Run(NetworkController::RequestMail(nullptr));
    Mail mail;
    mail.mail_id = "m/1";
    Run(NetworkController::RequestDelMail(mail, nullptr));
    // Logging out comes last because its success stops the runner, which the end of the test
    // checks.
    Run(NetworkController::RequestLogOut());

    const auto& requests = transport->Requests();
    // Six calls send something, while InitializeFromAuth sends nothing. This assertion must stay
    // fatal: the loop below indexes the expected table by request number.
    ASSERT_EQ(requests.size(), 6u);
    using M = engine::net::EHttpMethod;
    // Arguments travel in the query even for POST, so the bodies are empty. A space becomes %20,
    // an ampersand %26 and a slash %2F.
    const std::tuple<M, std::string, std::string> expected[] = {
        {M::POST, "http://127.0.0.1:3355/api/serverStatus", ""},
        {M::POST, "http://127.0.0.1:3355/api/login?userId=", ""},
        {M::GET, "http://127.0.0.1:3355/api/loadData?userId=user%201%26x&tableName=Dice", ""},
        {M::GET, "http://127.0.0.1:3355/api/getMailList?userId=user%201%26x", ""},
        {M::POST, "http://127.0.0.1:3355/api/delMail?userId=user%201%26x&mailId=m%2F1", ""},
        {M::POST, "http://127.0.0.1:3355/api/logout?userId=user%201%26x", ""},
    };
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, std::get<0>(expected[i])) << i;
        EXPECT_EQ(requests[i].url, std::get<1>(expected[i])) << i;
        EXPECT_EQ(requests[i].body, std::get<2>(expected[i])) << i;
        EXPECT_EQ(*requests[i].Header("Content-Type"), "application/json") << i;
    }
    // The empty id passed later did not replace the first one, and the settings keep it in its
    // raw, unescaped form.
    EXPECT_EQ(NetworkManager::Settings().Uuid(), "user 1&x");
    // A successful logout marks the account logged out and stops the runner.
    EXPECT_TRUE(NetworkManager::IsAccountLogout());
    EXPECT_FALSE(NetworkManager::IsRunning());
}

// A string is taken as an encoded record and decompressed, and an object is kept as JSON text with
// the escaped line breaks removed from its strings. Other valid JSON gives an empty text, meaning
// no record, while data that cannot be decoded or parsed gives no value at all. Callers need that
// difference, since only the second is an error.
TEST_F(BackendRecordsTest, LoadDataBecomesTheRecordText)
{
    const std::string encoded = CompressUtil::Compress(R"({"Value":7})");
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"\"" + encoded + "\"", R"({"Value":7})"},
        {R"({"Value":8,"Text":"a\r\nb"})", R"({"Value":8,"Text":"ab"})"},
        {"null", ""},
        {"12", ""},
        {"[1,2]", ""},
        {"true", ""},
        {"\"not base64!\"", std::nullopt},
        {"{\"Value\":", std::nullopt}, // not JSON
    };
    for (const auto& [data, text] : cases) {
        EXPECT_EQ(NetworkController::RecordText(engine::codec::JsonText{data}), text) << data;
    }
}

// Covers the three ways a load can end: no record or a readable one, which leaves the runner
// going; text that cannot be decoded, which never reaches the reader; and text that the reader
// turns down. The last two call the failure callback, show one popup and stop the runner.
TEST_F(BackendRecordsTest, ALoadThatYieldsNoRecordEndsInTheErrorPopup)
{
    struct Case {
        const char* name;
        std::string body;
        bool reads; // what the system says of the text
        const char* popup;
        // The text handed to the reader, or "-" when the reader must not be called. An empty
        // string means it was called with no record.
        std::string loaded;
    };
    const Case cases[] = {
        {"no record (201)", Reply("\"data\":null"), true, "", ""},
        {"encoded record", Reply("\"data\":\"" + CompressUtil::Compress("{}") + "\""), true, "", "{}"},
        {"not Base64", Reply("\"data\":\"%%%\""), true, "TransZipFaile", "-"},
        {"a record the system does not read", Reply("\"data\":{\"Value\":\"x\"}"), false, "JsonParseFail",
         R"({"Value":"x"})"},
    };
    for (const Case& c : cases) {
        // A failed case leaves a popup on screen and the runner stopped, so each case starts from
        // a fresh runtime.
        TearDown();
        SetUp();
        // The status comes from the case's name: only a name containing "201" is answered with
        // 201, so renaming that case changes what it tests.
        transport->Push(engine::net::ScriptedReply::Reply(
            std::string(c.name).find("201") != std::string::npos ? 201 : 200, c.body));
        std::string loaded = "-";
        bool failed = false;
        const bool reads = c.reads;
        Run(NetworkController::RequestLoad(
            "Dice",
            [&loaded, reads](const std::string& text) {
                loaded = text;
                // Returning false tells the controller that the text did not fit the system; this
                // alone leads to JsonParseFail, since the JSON itself is valid.
                return reads;
            },
            [&failed] { failed = true; }));
        EXPECT_EQ(loaded, c.loaded) << c.name;
        const std::string popup = c.popup;
        EXPECT_EQ(failed, !popup.empty()) << c.name;
        EXPECT_EQ(PopupKeys(), popup.empty() ? std::vector<std::string>{} : std::vector<std::string>{popup}) << c.name;
        EXPECT_EQ(NetworkManager::IsRunning(), popup.empty()) << c.name; // nothing is saved after it
    }
}

// Only entry 0 counts, and a reply whose data is an empty list, null or a bare object leaves the
// status at its default.
TEST_F(BackendRecordsTest, TheServerStatusIsTheFirstEntryOfTheList)
{
    const std::pair<std::string, bool> cases[] = {
        {Reply(R"("data":[{"is_maintenance":true,"server_name":"a\r\nb"},{"is_maintenance":false}])"), true},
        {Reply(R"("data":[])"), false},
        {Reply(R"("data":null)"), false},
        {Reply(R"("data":{"is_maintenance":true})"), false},
    };
    for (const auto& [body, maintenance] : cases) {
        // ServerStatus is static and the reset clears it; without that, the true of the first case
        // would carry over into the later ones.
        TearDown();
        SetUp();
        transport->Push(engine::net::ScriptedReply::Reply(200, body));
        Run(NetworkController::RequestServerStatus());
        EXPECT_EQ(NetworkController::ServerStatus.is_maintenance, maintenance) << body;
        if (maintenance) {
            EXPECT_EQ(NetworkController::ServerStatus.server_name, "ab");
        }
    }
}

TEST_F(BackendRecordsTest, TheMailListReadsIntoMailRecordsInReplyOrder)
{
    transport->Push(engine::net::ScriptedReply::Reply(
        200,
        Reply(R"("data":[{"mail_id":"1","user_id":"u","mail_title":"t","mail_body":"b","expiration_date":1767225600,
                   "mail_items":[{"itemKey":"gold","itemType":"CURRENCY","itemVal":"500"}]},{"mail_id":"2"}])")));
    // This reply carries only the server time, so the second call must finish without touching the
    // answers.
    transport->Push(engine::net::ScriptedReply::Reply(200, Reply()));
    std::vector<std::vector<Mail>> answers;
    // Both calls append to the same vector, so its size tells how often the callback ran.
    auto keep = [&answers](std::vector<Mail> mails) { answers.push_back(std::move(mails)); };
    Run(NetworkController::RequestMail(keep));
    Run(NetworkController::RequestMail(keep)); // no list: no callback
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 2u);
    EXPECT_EQ(answers[0][0].mail_id, "1");
    EXPECT_EQ(answers[0][0].expiration_date, 1767225600);
    ASSERT_EQ(answers[0][0].mail_items.size(), 1u);
    EXPECT_EQ(answers[0][0].mail_items[0].itemVal, "500");
    EXPECT_EQ(answers[0][1].mail_id, "2");
    // Fields missing from an entry keep their defaults: the second mail has an id and an empty
    // item list.
    EXPECT_TRUE(answers[0][1].mail_items.empty());
}

} // namespace
} // namespace korvane
