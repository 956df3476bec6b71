// The promotion download queue against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "platform/web/Reachability.h"
#include "platform/web/WebTransfer.h"
#include "promo/util/DownLoad.h"
#include "promo/util/DownLoadManager.h"
#include "tests/services_support/LoopbackServer.h"
#include "tests/services_support/TempFolder.h"

using Orbivo::DownLoad;
using platform::Reachability;

namespace {

// The two bodies differ in length, so a file's size alone tells which of them was stored.
const std::string kPicture(20000, 'p');
const std::string kVideo(50000, 'v');

// The queue advances only when the engine ticks, so tests add tasks and then drive frames by hand.
// The server counts the requests it receives and m_events records the callbacks in order; together
// they tell a skipped task from a failed one.
class DownloadQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from a clean engine so that no queue or waiting task of an earlier test carries
        // over.
        engine::Engine::Get().Reset();
        // Targets must lie inside this folder; the queue refuses a task whose path leads out of
        // it.
        engine::Application::SetPersistentDataPath(m_folder.String());
        // Makes the outcome independent of the machine's own network; the server is on the
        // loopback address and can be reached either way.
        Reachability::SetScripted(true);
        m_server.Routes().Get("/picture", [this](const httplib::Request&, httplib::Response& res) {
            ++m_fetches;
            res.set_content(kPicture, "image/png");
        });
        m_server.Routes().Get("/video", [this](const httplib::Request&, httplib::Response& res) {
            ++m_fetches;
            res.set_content(kVideo, "video/mp4");
        });
        m_server.Routes().Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++m_fetches;
            res.status = 404;
        });
        m_server.Start();
    }
    void TearDown() override {
        // The engine goes first, so the queue is gone before the server it fetches from stops.
        engine::Engine::Get().Reset();
        m_server.Stop();
        Reachability::SetScripted(std::nullopt);
    }

    // Builds a task whose callbacks write to m_events. They hold a pointer to the fixture and take
    // no lock, which works because they run on the main thread, as the first test checks.
    DownLoad::DownloadTask Task(const std::string& path, const std::string& file, const std::string& md5) {
        DownLoad::DownloadTask task;
        task.Url = m_server.Url(path);
        task.FilePath = (m_folder / file).string();
        task.Md5 = md5;
        task.OnDownloadComplete = [this](DownLoad::DownloadTask& done) {
            m_events.push_back("done " + File(done));
        };
        task.OnDownloadFailed = [this](DownLoad::DownloadTask& failed) {
            m_events.push_back("failed " + File(failed));
        };
        return task;
    }
    // Only the last part of the path is kept, so "../outside.png" appears in the events as
    // "outside.png".
    static std::string File(const DownLoad::DownloadTask& task) {
        return std::filesystem::path(task.FilePath).filename().string();
    }
    // Frames until the queue is idle (at most a minute of wall time: a sanitized build on a
    // loaded machine is slow, and an idle queue returns at once).
    static void RunUntilIdle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Ticks once before looking at the flag, so a queue that needs a frame to settle gets at
        // least one. The short sleep leaves the transfer time to move on between frames.
        do {
            engine::Engine::Get().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (DownLoad::Instance()->_isDownloding && std::chrono::steady_clock::now() < deadline);
    }
    // The stream is a temporary and closes at the end of the statement, so the content is on disk
    // on return. It does not create folders: a file in a subfolder needs that folder made
    // beforehand.
    void Write(const std::string& file, const std::string& content) const {
        std::ofstream(m_folder / file, std::ios::binary) << content;
    }

    services_testing::TempFolder m_folder;
    services_testing::LoopbackServer m_server;
    // Atomic because the route handlers count on server threads while the test reads on its own.
    std::atomic<int> m_fetches{0};
    std::vector<std::string> m_events;
};

}  // namespace

TEST_F(DownloadQueueTest, TasksRunOneAfterTheOtherWithCallbacksOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    DownLoad::DownloadTask first = Task("/picture", "a.png", engine::Md5::Hex(kPicture));
    // Replaces the callback from Task() to check the thread as well. It captures locals by
    // reference, so the queue has to be idle before the test returns.
    first.OnDownloadComplete = [&](DownLoad::DownloadTask&) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        m_events.push_back("done a.png");
    };
    DownLoad::Instance()->AddDownLoadTask(first);
    DownLoad::Instance()->AddDownLoadTask(Task("/video", "b.mp4", engine::Md5::Hex(kVideo)));
    // The flag is up as soon as a task is added, before any frame has run; RunUntilIdle depends on
    // it to know that there is work.
    EXPECT_TRUE(DownLoad::Instance()->_isDownloding);
    RunUntilIdle();
    EXPECT_EQ(m_events, (std::vector<std::string>{"done a.png", "done b.mp4"}));
    EXPECT_EQ(Orbivo::DownLoad::Instance()->GetName(), "DownLoadManager");
    EXPECT_EQ(std::filesystem::file_size(m_folder / "b.mp4"), kVideo.size());
}

TEST_F(DownloadQueueTest, AFileAlreadyThereWithItsMd5IsNotFetchedAndCallsNothing) {
    Write("a.png", kPicture);
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "a.png", engine::Md5::Hex(kPicture)));
    DownLoad::Instance()->AddDownLoadTask(Task("/video", "b.mp4", ""));
    RunUntilIdle();
    // The first task ends without either callback, so a caller cannot wait for one when the file
    // may already be there. The second task shows that the queue still moves on.
    EXPECT_EQ(m_events, std::vector<std::string>{"done b.mp4"});
    EXPECT_EQ(m_fetches, 1);
}

TEST_F(DownloadQueueTest, AnEmptyMd5AlwaysFetchesAgain) {
    // Without a digest there is no telling whether these 11 bytes are current, so the file is
    // fetched anyway and replaced by the 20,000 bytes of the picture.
    Write("a.png", "old content");
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "a.png", ""));
    RunUntilIdle();
    EXPECT_EQ(m_fetches, 1);
    EXPECT_EQ(std::filesystem::file_size(m_folder / "a.png"), kPicture.size());
}

TEST_F(DownloadQueueTest, FailuresCallOnlyTheFailureCallbackAndTheQueueGoesOn) {
    DownLoad::Instance()->AddDownLoadTask(Task("/missing", "gone.png", ""));
    // A well-formed digest that does not match: the picture is fetched, compared and then
    // discarded. The next two tasks are turned down before any request is made.
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "wrong.png", std::string(32, 'a')));
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "bad-md5.png", "not-an-md5"));
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "../outside.png", ""));
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "ok.png", ""));
    RunUntilIdle();
    EXPECT_EQ(m_events, (std::vector<std::string>{"failed gone.png", "failed wrong.png", "failed bad-md5.png",
                                                  "failed outside.png", "done ok.png"}));
    // The three requests are those for gone.png, wrong.png and ok.png.
    EXPECT_EQ(m_fetches, 3) << "an invalid MD5 and a target outside the folder are never fetched";
    for (const char* file : {"gone.png", "wrong.png", "bad-md5.png"})
        EXPECT_FALSE(std::filesystem::exists(m_folder / file));
    // "../outside.png" would resolve to the parent of the temporary folder, so that is where a
    // stray file has to be looked for.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path().parent_path() / "outside.png"));
}

TEST_F(DownloadQueueTest, AnUpperCaseMd5IsAcceptedAsTheSameDigest) {
    std::string upper = engine::Md5::Hex(kPicture);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "a.png", upper));
    RunUntilIdle();
    EXPECT_EQ(m_events, std::vector<std::string>{"done a.png"});
}

TEST_F(DownloadQueueTest, WithoutTheNetworkTheRestWaitsForTheNextTask) {
    Reachability::SetScripted(false);
    // Being offline does not hold back the first task of an idle queue; it only stops the queue
    // from going on to the next one.
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "a.png", ""));
    DownLoad::Instance()->AddDownLoadTask(Task("/video", "b.mp4", ""));
    RunUntilIdle();
    // Extra frames after the queue went idle show that b.mp4 does not start by itself later.
    for (int frame = 0; frame < 30; ++frame) engine::Engine::Get().Tick();
    EXPECT_EQ(m_events, std::vector<std::string>{"done a.png"});
    EXPECT_EQ(DownLoad::Instance()->_tasks.size(), 1u);

    Reachability::SetScripted(true);
    // Adding a task sets the queue going again. The older b.mp4 keeps its place and finishes
    // before c.png.
    DownLoad::Instance()->AddDownLoadTask(Task("/picture", "c.png", ""));
    RunUntilIdle();
    EXPECT_EQ(m_events, (std::vector<std::string>{"done a.png", "done b.mp4", "done c.png"}));
}

TEST_F(DownloadQueueTest, StaleTemporaryFilesAreRemovedAtStart) {
    // Needed first, since Write() cannot create the folder and would fail without a sign.
    std::filesystem::create_directories(m_folder / "media");
    Write("media/old.mp4" + std::string(platform::kPartialSuffix), "half");
    Write("media/kept.mp4", "whole");
    // The first use creates the queue, and creating it is what clears the leftovers: no frame runs
    // and no task is added. kept.mp4 shows that only files with the partial suffix go.
    DownLoad::Instance();
    EXPECT_FALSE(
        std::filesystem::exists(m_folder / ("media/old.mp4" + std::string(platform::kPartialSuffix))));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "media/kept.mp4"));
}

TEST_F(DownloadQueueTest, TheOlderDownloaderNeverFetchesTheSameTaskTwice) {
    auto task = std::make_shared<Orbivo::Util::DownloadTask>();
    task->url = m_server.Url("/picture");
    task->filePath = (m_folder / "old.png").string();
    int completed = 0;
    task->OnDownloadCompelete = [&completed](Orbivo::Util::DownloadTask&) { ++completed; };
    // Copied after the callback was set, so both tasks share the same counter. If the failing one
    // ever reported completion, the count would reach 2.
    auto failing = std::make_shared<Orbivo::Util::DownloadTask>(*task);
    failing->url = m_server.Url("/missing");
    failing->filePath = (m_folder / "never.png").string();

    Orbivo::DownLoadManager* manager = Orbivo::DownLoadManager::GetInstance();
    manager->DownLoadFile(task);
    // The same pointer a second time, while the first is still listed, must not lead to a second
    // request.
    manager->DownLoadFile(task);
    manager->DownLoadFile(failing);
    // Ends once one task has completed and both requests have reached the server, or after 2000
    // frames so that a broken download cannot hang the test.
    for (int frame = 0; frame < 2000 && (completed == 0 || m_fetches < 2); ++frame) {
        engine::Engine::Get().Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Orbivo::DownLoadManager::_downloadTasks, std::vector{failing}) << "a failed task stays listed";
    // Because the failed task is still listed, asking for it again is ignored, and the request
    // count stays at 2 through the frames that follow.
    manager->DownLoadFile(failing);
    for (int frame = 0; frame < 20; ++frame) engine::Engine::Get().Tick();
    EXPECT_EQ(m_fetches, 2);
}
