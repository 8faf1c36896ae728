// The enciphered framework layer: the request record travels as the form field "data", and the
// reply is an enciphered envelope whose own success flag counts.
#include <gtest/gtest.h>

#include "game/online/compress_util.h"
#include "game/online/encrypt_utility.h"
#include "game/online/network_process_impl.h"
#include "tests/game/online/online_fixture.h"

namespace korvane {
namespace {

// A request with one field, so its JSON is short enough to compare whole after it has been
// deciphered.
struct RequestEcho : RequestEmpty {
    std::string text;
    ENGINE_JSON_FIELDS(text)
};

using EchoProtocol = Vessa::Network::Protocol<RequestEcho, Response>;

class FrameworkLayerTest : public testing::OnlineFixture {
protected:
    void SetUp() override
    {
        // The base fixture builds the transport and the runtime first; the pass phrase must then
        // be in place before a test calls Envelope, which dereferences the result of Encrypt.
        OnlineFixture::SetUp();
        EncryptUtility::SetPassPhraseForTests("pass-phrase!");
    }
    void TearDown() override
    {
        EncryptUtility::SetPassPhraseForTests(std::nullopt);
        OnlineFixture::TearDown();
    }

    // Builds the enciphered reply. Both variants are sent with status 200, so only the flag inside
    // can make a request fail.
    static std::string Envelope(bool success)
    {
        return *EncryptUtility::Encrypt(std::string(R"({"success":)") + (success ? "true" : "false") +
                                        R"(,"rcpt":{"serverTime":"2026-01-01T00:00:00Z"}})");
    }

    // The value of the form field "data" of a multipart body.
    static std::string FormData(const engine::net::HttpRequest& request)
    {
        // The value starts after the blank line that ends the part's headers, four characters
        // long, and runs to the next line break. This relies on "data" being the first part and on
        // its value having no line breaks.
        const std::string& body = request.body;
        const std::size_t start = body.find("\r\n\r\n") + 4;
        return body.substr(start, body.find("\r\n", start) - start);
    }
};

TEST_F(FrameworkLayerTest, TheRecordLeavesEncipheredAndTheEnvelopeDecides)
{
    transport->Push(engine::net::ScriptedReply::Reply(200, Envelope(true)));
    transport->Push(engine::net::ScriptedReply::Reply(200, Envelope(false)));
    EchoProtocol protocol("http://127.0.0.1:3355/echo");
    RequestEcho request;
    request.text = "hello";
    // Replies are handed out in the order they were pushed, so the first request gets the
    // successful envelope and the second the refused one.
    auto good = protocol.Send(request, nullptr, true);
    auto refused = protocol.Send(request, nullptr, true);
    ASSERT_TRUE(StepUntil([&] { return !good->IsRunning() && !refused->IsRunning(); }, 2.0));

    ASSERT_EQ(transport->Requests().size(), 2u);
    const engine::net::HttpRequest& sent = transport->Requests()[0];
    EXPECT_EQ(sent.method, engine::net::EHttpMethod::POST);
    // The boundary is not fixed, so only the start of the header is compared: rfind from position
    // 0 gives 0 exactly when the text begins with the prefix.
    EXPECT_EQ(sent.Header("Content-Type")->rfind("multipart/form-data; boundary=", 0), 0u);
    const auto plain = EncryptUtility::Decrypt(FormData(sent));
    ASSERT_TRUE(plain);
    // Reading undoes the sending steps in reverse: the record was compressed first and enciphered
    // second.
    EXPECT_EQ(CompressUtil::Decompress(*plain), R"({"text":"hello"})");

    EXPECT_TRUE(good->IsSuccess());
    ASSERT_NE(good->Response(), nullptr);
    EXPECT_EQ(good->Response()->serverTime, "2026-01-01T00:00:00Z");
    // A refusal inside a well-formed envelope is not a success, yet it does not count as a system
    // error either.
    EXPECT_FALSE(refused->IsSuccess());
    EXPECT_FALSE(refused->IsSystemError());
}

TEST_F(FrameworkLayerTest, ImmediateAndUnansweredRequestsRunBesideTheQueue)
{
    transport->Push(engine::net::ScriptedReply::Hang());                     // holds the queue
    transport->Push(engine::net::ScriptedReply::Reply(200, Envelope(true))); // the immediate one
    transport->Push(engine::net::ScriptedReply::Reply(500, ""));             // the unanswered one
    EchoProtocol protocol("http://127.0.0.1:3355/echo");
    // The queued request must go first so that it takes the hanging reply; the other two then
    // finish only if they do not wait for the queue.
    auto queued = protocol.Send(RequestEcho{}, nullptr, true);
    auto immediate = protocol.SendImmediate(RequestEcho{});
    auto unanswered = protocol.SendWithoutResponse(RequestEcho{});
    ASSERT_TRUE(StepUntil([&] { return !immediate->IsRunning() && !unanswered->IsRunning(); }, 2.0));
    EXPECT_TRUE(queued->IsRunning());
    EXPECT_TRUE(immediate->IsSuccess());
    // Sent once, not tried again, not read and not routed.
    EXPECT_TRUE(unanswered->IsWebRequestError());
    EXPECT_EQ(transport->Requests().size(), 3u);
    // Even a request whose answer is not read leaves enciphered.
    EXPECT_TRUE(EncryptUtility::Decrypt(FormData(transport->Requests()[2])).has_value());
    EXPECT_TRUE(PopupKeys().empty());
}

TEST_F(FrameworkLayerTest, WithoutAPassPhraseNothingLeaves)
{
    // An empty phrase makes enciphering refuse. The process still ends, as a web request error
    // with the connection popup, although the transport never saw a request.
    EncryptUtility::SetPassPhraseForTests(std::string());
    EchoProtocol protocol("http://127.0.0.1:3355/echo");
    auto process = protocol.Send(RequestEcho{}, nullptr, true);
    ASSERT_TRUE(StepUntil([&] { return !process->IsRunning(); }, 2.0));
    EXPECT_TRUE(transport->Requests().empty());
    EXPECT_FALSE(process->IsSuccess());
    EXPECT_TRUE(process->IsWebRequestError());
    EXPECT_EQ(PopupKeys(), std::vector<std::string>{"Fail_Connection"});
}

} // namespace
} // namespace korvane
