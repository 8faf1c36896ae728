// The stand-in's API over HTTP: what it stores and answers, and what it refuses.
#include <httplib.h>

#include <gtest/gtest.h>

#include "engine/codec/json.h"
#include "engine/text/iso8601.h"
#include "game/player/records/e_table_name.h"
#include "tests/app/backend/backend_fixture.h"

namespace korvane::backend {
namespace {

// The outcome of one request: status is -1 when no HTTP reply came, and body is a null Json when
// the reply was not valid JSON.
struct Answer {
    int status = 0;
    engine::Json body;
};

class BackendServerTest : public testing::BackendFixture {
protected:
    // Makes a new client for each request and reads port at that moment, so it also reaches a
    // server that was restarted on another port. Any method other than GET and PUT is sent as
    // POST, and a GET ignores body.
    Answer Call(const std::string& method, const std::string& target, const std::string& body = {})
    {
        httplib::Client client("127.0.0.1", port);
        httplib::Result result = method == "GET" ? client.Get(target.c_str())
            : method == "PUT"                    ? client.Put(target.c_str(), body, "application/json")
                                                 : client.Post(target.c_str(), body, "application/json");
        if (!result)
            return {-1, {}};
        return {result->status, engine::codec::ParseJson(result->body).value_or(engine::Json())};
    }

    // Builds a save of one entry: SaveBody("Dice", "x") is an array holding one object with
    // tableName "Dice" and data "x". The array matters, since the server answers 249 to a bare
    // object.
    static std::string SaveBody(const std::string& table, const std::string& data)
    {
        return engine::codec::DumpJson(engine::Json::array({{{"tableName", table}, {"data", data}}}));
    }
};

TEST_F(BackendServerTest, ARecordComesBackExactlyAsItWasSavedAndEveryReplyCarriesTheTime)
{
    // Both users log in first, because a load or save without a login on record answers 290 and
    // would hide the result tested here.
    ASSERT_EQ(Call("POST", "/api/login?userId=u-1").status, 200);
    ASSERT_EQ(Call("POST", "/api/login?userId=u-2").status, 200);
    // A table never saved answers 201 with a null data field, which a client can tell apart from a
    // 200 with a stored record.
    Answer none = Call("GET", "/api/loadData?userId=u-1&tableName=Dice");
    EXPECT_EQ(none.status, 201);
    ASSERT_TRUE(none.body.contains("data"));
    EXPECT_TRUE(none.body["data"].is_null());

    // The accented letter, the quote and the backslash need care in JSON, so they show whether the
    // text survives being escaped and parsed in both directions.
    const std::string data = "H4sIAAAAAAAA/6tWCkvMKU1VslIyVKoFAO6+/ogNAAAA\u00e9\"\\";
    EXPECT_EQ(Call("PUT", "/api/saveData?userId=u-1", SaveBody("Dice", data)).status, 200);
    // An empty list is a valid save that writes nothing: the load after it still returns the
    // record.
    EXPECT_EQ(Call("PUT", "/api/saveData?userId=u-1", "[]").status, 200);
    const Answer stored = Call("GET", "/api/loadData?userId=u-1&tableName=Dice");
    EXPECT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body["data"], data);
    // Records belong to their user.
    EXPECT_EQ(Call("GET", "/api/loadData?userId=u-2&tableName=Dice").status, 201);

    // Covers a load without a record, a load with one, a login and a status request, so the time
    // is checked on different kinds of reply.
    for (const Answer& answer :
         {none, stored, Call("POST", "/api/login?userId=u-1"), Call("POST", "/api/serverStatus")}) {
        ASSERT_TRUE(answer.body.contains("serverTime"));
        const std::string time = answer.body["serverTime"].get<std::string>();
        EXPECT_EQ(time.back(), 'Z') << time;
        EXPECT_TRUE(engine::ParseIso8601(time)) << time;
    }
    EXPECT_EQ(Call("POST", "/api/logout?userId=u-1").status, 200);
    EXPECT_EQ(store->IsLoggedIn("u-1"), false);
}

// One good record is saved first. Each refused request follows, and the record must still read
// "first" at the end; the value "lost" there would mean that a batch was written up to its bad
// entry instead of being refused whole.
TEST_F(BackendServerTest, RefusesWhatItMustNotStore)
{
    ASSERT_EQ(Call("POST", "/api/login?userId=keep").status, 200);
    EXPECT_EQ(Call("PUT", "/api/saveData?userId=keep", SaveBody("Dice", "first")).status, 200);
    struct Case {
        const char* name;
        const char* method;
        std::string target;
        std::string body;
        int status;
    };
    // One character more than the longest id allowed, 128.
    const std::string longId(129, 'a');
    // The expected codes go by cause: 310 for a bad user id, 251 for an unknown table, 249 for a
    // malformed body or a missing parameter, 270 for a mail the user does not have and 413 for a
    // body that is too large. In the 413 case the data alone fills kMaxBodyBytes, so the JSON
    // around it takes the body over the limit.
    const Case cases[] = {
        {"no user id", "POST", "/api/login", "", 310},
        {"a user id with a space", "POST", "/api/login?userId=a%20b", "", 310},
        {"a user id with a quote", "GET", "/api/loadData?userId=x%27--&tableName=Dice", "", 310},
        {"a user id of 129 characters", "POST", "/api/login?userId=" + longId, "", 310},
        {"an unknown table", "GET", "/api/loadData?userId=keep&tableName=Nope", "", 251},
        {"a table name that is SQL", "GET",
         "/api/loadData?userId=keep&tableName=Dice%27%3B%20DROP%20TABLE%20records%3B--", "", 251},
        {"a save that is not JSON", "PUT", "/api/saveData?userId=keep", "[{", 249},
        {"a save that is an object", "PUT", "/api/saveData?userId=keep", R"({"tableName":"Dice","data":"x"})", 249},
        {"a save entry without data", "PUT", "/api/saveData?userId=keep", R"([{"tableName":"Dice"}])", 249},
        {"a save entry whose data is not text", "PUT", "/api/saveData?userId=keep",
         R"([{"tableName":"Dice","data":1}])", 249},
        {"a save of an unknown table", "PUT", "/api/saveData?userId=keep", SaveBody("Nope", "x"), 251},
        {"a save with one bad table among good ones", "PUT", "/api/saveData?userId=keep",
         R"([{"tableName":"Dice","data":"lost"},{"tableName":"Nope","data":"x"}])", 251},
        {"a body over 1 MiB", "PUT", "/api/saveData?userId=keep", SaveBody("Dice", std::string(kMaxBodyBytes, 'x')),
         413},
        {"a deletion without a mail id", "POST", "/api/delMail?userId=keep", "", 249},
        {"a deletion of no mail", "POST", "/api/delMail?userId=keep&mailId=none", "", 270},
    };
    // The case name is printed on a failure, and EXPECT lets the remaining cases run.
    for (const Case& c : cases)
        EXPECT_EQ(Call(c.method, c.target, c.body).status, c.status) << c.name;
    // Nothing of the refused requests was stored.
    EXPECT_EQ(Call("GET", "/api/loadData?userId=keep&tableName=Dice").body["data"], "first");
}

TEST_F(BackendServerTest, MailsAreListedAndDeletedOnlyByTheirOwner)
{
    // Mails are put straight into the store. No login is needed either: u1 and u2 never log in
    // here, yet their mail requests are answered.
    ASSERT_TRUE(store->AddMail(
        {"m1", "u1", "title", "body", 1767225600, R"([{"itemKey":"gold","itemType":"CURRENCY","itemVal":"500"}])"}));
    ASSERT_TRUE(store->AddMail({"m2", "u1", "t2", "b2", 0, "[]"}));
    ASSERT_TRUE(store->AddMail({"m3", "u2", "t3", "b3", 0, "[]"}));
    const Answer list = Call("GET", "/api/getMailList?userId=u1");
    ASSERT_EQ(list.status, 200);
    ASSERT_EQ(list.body["data"].size(), 2u);
    EXPECT_EQ(list.body["data"][0]["mail_id"], "m1");
    EXPECT_EQ(list.body["data"][0]["expiration_date"], 1767225600);
    // The items went in as JSON text and come back as a real array inside the reply, not as a
    // quoted string.
    EXPECT_EQ(list.body["data"][0]["mail_items"][0]["itemVal"], "500");
    EXPECT_EQ(list.body["data"][1]["mail_id"], "m2");

    // The answer is the same 270 as for a mail that does not exist, and the owner's list keeps
    // both mails.
    EXPECT_EQ(Call("POST", "/api/delMail?userId=u2&mailId=m1").status, 270); // another user's mail
    EXPECT_EQ(Call("GET", "/api/getMailList?userId=u1").body["data"].size(), 2u);
    EXPECT_EQ(Call("POST", "/api/delMail?userId=u1&mailId=m1").status, 200);
    EXPECT_EQ(Call("GET", "/api/getMailList?userId=u1").body["data"].size(), 1u);
    EXPECT_EQ(Call("GET", "/api/getMailList?userId=u2").body["data"].size(), 1u);
}

// A delete whose reply was lost is sent again: the second answer must say done, or the client
// cannot tell a mail it took from one it never had.
TEST_F(BackendServerTest, ADeleteRepeatedByTheMailsOwnerIsDoneAgainAndNobodyElsesIs)
{
    ASSERT_TRUE(store->AddMail({"m1", "u1", "t", "b", 0, "[]"}));
    ASSERT_TRUE(store->AddMail({"m2", "u1", "t", "b", 0, "[]"}));
    // The first call deletes the mail and the next two find it already deleted; all three answer
    // 200.
    EXPECT_EQ(Call("POST", "/api/delMail?userId=u1&mailId=m1").status, 200);
    EXPECT_EQ(Call("POST", "/api/delMail?userId=u1&mailId=m1").status, 200);
    EXPECT_EQ(Call("POST", "/api/delMail?userId=u1&mailId=m1").status, 200);
    EXPECT_EQ(Call("POST", "/api/delMail?userId=u2&mailId=m1").status, 270); // not u2's to delete
    EXPECT_EQ(Call("POST", "/api/delMail?userId=u1&mailId=never").status, 270);
    // The mail m2 is still listed, so the repeated calls removed nothing else.
    const Answer list = Call("GET", "/api/getMailList?userId=u1");
    ASSERT_EQ(list.body["data"].size(), 1u);
    EXPECT_EQ(list.body["data"][0]["mail_id"], "m2");
    // The store does tell a repeat from a first deletion, although both are 200 over HTTP.
    EXPECT_EQ(store->DeleteMail("u1", "m1"), EDeleteMail::ALREADY_DELETED);
}

TEST_F(BackendServerTest, LoadsAndSavesOfAUserWithNoLoginOnRecordAreRefused)
{
    const std::string save = SaveBody("Dice", "stolen");
    EXPECT_EQ(Call("PUT", "/api/saveData?userId=stranger", save).status, 290);
    EXPECT_EQ(Call("GET", "/api/loadData?userId=stranger&tableName=Dice").status, 290);
    // Asks the store directly, because a load over HTTP is refused for this user whether or not a
    // record was written.
    EXPECT_FALSE(store->Load("stranger", "Dice"));
    EXPECT_FALSE(store->IsLoggedIn("stranger")); // a refused request registers nobody

    // After a login the same save and load succeed, so the missing login was the only reason for
    // the 290.
    ASSERT_EQ(Call("POST", "/api/login?userId=stranger").status, 200);
    EXPECT_EQ(Call("PUT", "/api/saveData?userId=stranger", save).status, 200);
    EXPECT_EQ(Call("GET", "/api/loadData?userId=stranger&tableName=Dice").body["data"], "stolen");
}

TEST_F(BackendServerTest, InMaintenanceOnlyTheServerStatusAnswers)
{
    // SetUp has already started a normal server. It must be stopped first, since assigning a new
    // std::thread over one that is still joinable ends the process.
    Stop();
    Start(true);
    const Answer status = Call("POST", "/api/serverStatus");
    EXPECT_EQ(status.status, 200);
    EXPECT_EQ(status.body["data"][0]["is_maintenance"], true);
    // User u has never logged in, yet the load and the save answer 250 and not 290: maintenance is
    // decided before the login.
    for (const auto& [method, target] :
         std::vector<std::pair<std::string, std::string>>{{"POST", "/api/login?userId=u"},
                                                          {"GET", "/api/loadData?userId=u&tableName=Dice"},
                                                          {"PUT", "/api/saveData?userId=u"},
                                                          {"GET", "/api/getMailList?userId=u"},
                                                          {"POST", "/api/logout?userId=u"}})
        EXPECT_EQ(Call(method, target, "[]").status, 250) << target;
}

// Calls the two checks directly, so no server or store is started.
TEST(BackendChecks, UserIdsAndTableNames)
{
    EXPECT_TRUE(IsValidUserId("1cf43db8c22fdfed8a995fead16a956b"));
    EXPECT_TRUE(IsValidUserId("a_B-9"));
    EXPECT_TRUE(IsValidUserId(std::string(128, 'z')));
    // Covers the empty id, characters outside the allowed set, a newline at the very end and a
    // length one over the limit.
    for (const std::string& bad : std::vector<std::string>{"", "a b", "a/b", "ü", "a\n", std::string(129, 'z')})
        EXPECT_FALSE(IsValidUserId(bad)) << bad;
    // Every table the game saves under, by its exact name.
    for (int table = 0; table < kTableNameCount; ++table)
        EXPECT_TRUE(IsSaveTable(std::string(TableNameText(static_cast<ETableName>(table))))) << table;
    // The match is case-sensitive, and an empty name is no table.
    EXPECT_FALSE(IsSaveTable("korvaneplayer"));
    EXPECT_FALSE(IsSaveTable(""));
}

} // namespace
} // namespace korvane::backend
