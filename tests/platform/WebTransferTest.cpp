// Web transfers against a real HTTP server on 127.0.0.1 started by the test.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/crypto/Md5.h"
#include "platform/web/Md5Stream.h"
#include "platform/web/Reachability.h"
#include "platform/web/WebTransfer.h"
#include "tests/services_support/LoopbackServer.h"
#include "tests/services_support/TempFolder.h"

using namespace platform;
using services_testing::LoopbackServer;
using services_testing::TempFolder;

namespace {

// At 100,000 bytes this stays below the 1 MiB cap that FailuresLeaveNoFile sets, so a "/file" case
// there fails on its digest and not on its size.
const std::string kBody(100000, 'v');

// Each test gets its own loopback server, an empty target path and shortened limits.
// WebLimits::Current() is shared by the whole process, so a test may change it freely only because
// TearDown puts the saved copy back.
class WebTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before the first change; taken any later, the copy would carry the shortened
        // limits into the tests that follow.
        m_saved = WebLimits::Current();
        WebLimits::Current().lowSpeedSeconds = 1;
        WebLimits::Current().lowSpeedBytesPerSecond = 1000;
        // Kept well above the one-second low-speed window, so the stall test can tell which of the
        // two limits ended the transfer.
        WebLimits::Current().totalTimeoutSeconds = 10;
        auto& routes = m_server.Routes();
        routes.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBody, "application/octet-stream");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        routes.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // The provider reports success as long as the client keeps reading, so this response
            // has no end of its own and a limit on the transfer has to cut it.
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string block(64 * 1024, 'x');
                return sink.write(block.data(), block.size());
            });
        });
        routes.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/octet-stream", [this](size_t offset, httplib::DataSink& sink) {
                    // One byte goes out first so the response is under way; the next call has
                    // offset 1 and falls through to the wait.
                    if (offset == 0) return sink.write("x", 1);
                    // Waits at most 50 x 100 ms = 5 s, looking at the flag before each nap so that
                    // a finished test releases the server thread early.
                    for (int i = 0; i < 50 && !m_stopStalling; ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    return false;
                });
        });
        routes.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        routes.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(m_server.Url("/loop"));
        });
        routes.Get("/hop", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(m_server.Url("/file"));
        });
        // Echoes the decoded fields with a bar between them, which shows whether each value
        // survived the encoding in one piece.
        routes.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("name") + "|" + req.get_param_value("text"), "text/plain");
        });
        m_server.Start();
    }
    void TearDown() override {
        // Raised before Stop() so that a handler still inside the "/stall" loop leaves within
        // about 100 ms instead of using up its 5 s.
        m_stopStalling = true;
        m_server.Stop();
        WebLimits::Current() = m_saved;
    }

    // Polls without a deadline of its own and relies on the transfer's total timeout to end the
    // wait. The result is read only once IsDone() is true.
    static WebResult Finish(const std::shared_ptr<WebTransfer>& transfer) {
        while (!transfer->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return transfer->Result();
    }
    std::shared_ptr<WebTransfer> Get(const std::string& path, const std::string& md5 = {}) {
        return WebTransfer::StartGetToFile(m_server.Url(path), Target(), md5);
    }
    // The fixture does not create the "media" folder itself. Every download of a test goes to this
    // one path, so a file left by one case would show up in the next.
    std::string Target() const { return (m_folder / "media" / "file.bin").string(); }
    // Looks for the temporary name as well as the final one, since a failed transfer must leave
    // neither.
    bool NothingLeft() const {
        return !std::filesystem::exists(Target()) &&
               !std::filesystem::exists(Target() + std::string(kPartialSuffix));
    }

    LoopbackServer m_server;
    TempFolder m_folder;
    WebLimits m_saved;
    // Written by the test thread and read by a server thread, hence atomic. The route handlers
    // hold a pointer to this fixture, so the server has to be stopped in TearDown, before the
    // members go away.
    std::atomic<bool> m_stopStalling{false};
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(WebTransferTest, AVerifiedDownloadIsRenamedIntoPlace) {
    const WebResult result = Finish(Get("/file", engine::Md5::Hex(kBody)));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.md5, engine::Md5::Hex(kBody));
    EXPECT_EQ(ReadAll(Target()), kBody);
    EXPECT_FALSE(std::filesystem::exists(Target() + std::string(kPartialSuffix)));
}

TEST_F(WebTransferTest, WithoutAnMd5AnyContentIsKeptAndRedirectsAreFollowed) {
    // "/hop" only answers with a redirect to "/file", so finding the full body in the target
    // proves that the redirect was followed.
    const WebResult result = Finish(Get("/hop"));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadAll(Target()), kBody);
}

TEST_F(WebTransferTest, FailuresLeaveNoFile) {
    struct Case {
        const char* path;
        std::string md5;
        // True where a limit cut the transfer short; an HTTP error, a wrong digest or a bad
        // redirect counts as a plain failure.
        bool aborted;
    };
    const Case cases[] = {
        {"/missing", "", false}, {"/broken", "", false},  {"/file", std::string(32, '0'), false},
        {"/endless", "", true},  {"/to-file", "", false}, {"/loop", "", false}};
    // 1,048,576 bytes equal 16 of the 64 KiB blocks from "/endless", so that route passes the cap
    // quickly. Setting it here is enough, as TearDown restores all limits together.
    WebLimits::Current().maxBytes = 1024 * 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const WebResult result = Finish(Get(c.path, c.md5));
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(result.aborted, c.aborted);
        EXPECT_TRUE(NothingLeft());
    }
}

TEST_F(WebTransferTest, HttpStatusIsReported) {
    // The status has to survive in the result even though the transfer itself counts as failed.
    EXPECT_EQ(Finish(Get("/missing")).httpStatus, 404);
    EXPECT_EQ(Finish(Get("/broken")).httpStatus, 500);
}

TEST_F(WebTransferTest, AStalledServerHitsTheLowSpeedTimeOut) {
    const auto started = std::chrono::steady_clock::now();
    const WebResult result = Finish(Get("/stall"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.aborted);
    // Five seconds lies between the 1 s low-speed window and the 10 s total timeout, and is also
    // how long the server would stall, so only the low-speed limit can end the transfer in time.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(NothingLeft());
}

TEST_F(WebTransferTest, OnlyWebAddressesAreFetched) {
    for (const char* url :
         {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://x", "", "127.0.0.1/file"}) {
        SCOPED_TRACE(url);
        // Started directly and not through Get(), which would put the server's address in front
        // and turn each of these into a web address.
        const WebResult result = Finish(WebTransfer::StartGetToFile(url, Target(), ""));
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(NothingLeft());
    }
    // The scheme is matched without regard to case.
    EXPECT_TRUE(WebTransfer::IsWebAddress("HTTPS://example.test"));
}

TEST_F(WebTransferTest, AbortingStopsAStalledTransfer) {
    const auto transfer = Get("/stall");
    // Long enough for the request to get going, yet far short of the 1 s low-speed window, so the
    // abort comes from the call below and not from a limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    transfer->Abort();
    const WebResult result = Finish(transfer);
    EXPECT_TRUE(result.aborted);
    EXPECT_TRUE(NothingLeft());
}

TEST_F(WebTransferTest, AFormPostSendsItsFieldsEncoded) {
    const auto transfer =
        WebTransfer::StartPostForm(m_server.Url("/form"), {{"name", "a b"}, {"text", "x&y=z"}});
    const WebResult result = Finish(transfer);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, "a b|x&y=z");
}

TEST(Md5StreamTest, PiecesGiveTheDigestOfTheWhole) {
    Md5Stream md5;
    md5.Update("hello ", 6);
    md5.Update("world", 5);
    EXPECT_EQ(md5.FinishHex(), engine::Md5::Hex(std::string_view("hello world")));
    EXPECT_EQ(md5.FinishHex(), "d41d8cd98f00b204e9800998ecf8427e");  // starts over: nothing
    // A file that cannot be read gives no value at all, which keeps it apart from an empty file,
    // whose digest is a valid one.
    EXPECT_FALSE(FileMd5Hex("/nonexistent/file").has_value());
}

TEST(ReachabilityTest, AScriptedAnswerWinsOverTheInterfaces) {
    Reachability::SetScripted(false);
    EXPECT_FALSE(Reachability::IsInternetReachable());
    Reachability::SetScripted(true);
    EXPECT_TRUE(Reachability::IsInternetReachable());
    Reachability::SetScripted(std::nullopt);
    // The machine's real network state is unknown here, so the unscripted answer is compared with
    // the interface check and not with a fixed value. Clearing the script also keeps it from
    // leaking into other tests.
    EXPECT_EQ(Reachability::IsInternetReachable(), Reachability::InterfacesReachable());
}
