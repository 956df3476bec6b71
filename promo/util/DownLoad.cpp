/*
 * Drains a queue of download tasks one after another in a coroutine. AddDownLoadTask appends a
 * task and starts Worker when none runs; Worker takes tasks from the front and waits for Fetch to
 * finish each; Fetch checks the MD5 and the target path before it touches the target file or the
 * network. _isDownloding is what keeps a second Worker from draining _tasks at the same time.
 */
#include "promo/util/DownLoad.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/web/Reachability.h"
#include "platform/web/WebTransfer.h"
#include "promo/util/Utils.h"

namespace Orbivo {

namespace {

void Fail(DownLoad::DownloadTask& task, std::string_view why) {
    engine::Log::Warning("DownLoad: {} -> {} failed: {}", task.Url, task.FilePath, why);
    if (task.OnDownloadFailed) task.OnDownloadFailed(task);
}

void RemoveStalePartials(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && name.ends_with(platform::kPartialSuffix)) {
            // A file that cannot be removed is left where it is, and the walk goes on.
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

}  // namespace

DownLoad* DownLoad::Instance() {
    if (!_instance) {
        engine::GameObject* object = engine::GameObject::Create("DownLoadManager");
        DontDestroyOnLoad(object);
        _instance = object->AddComponent<DownLoad>();
    }
    return _instance.Get();
}

void DownLoad::Awake() {
    RemoveStalePartials(engine::Application::PersistentDataPath());
}

void DownLoad::AddDownLoadTask(std::shared_ptr<DownloadTask> task) {
    if (!task) return;
    // Appended before Worker starts, because Worker takes the front without testing for an empty
    // queue.
    _tasks.push_back(std::move(task));
    if (!_isDownloding) StartCoroutine(Worker());
}

engine::Coroutine DownLoad::Worker() {
    _isDownloding = true;
    for (;;) {
        std::shared_ptr<DownloadTask> task = std::move(_tasks.front());
        _tasks.pop_front();
        co_await Fetch(task);
        // A task that ends while the network is away leaves the others waiting for the
        // next AddDownLoadTask.
        if (_tasks.empty() || !platform::Reachability::IsInternetReachable()) break;
    }
    _isDownloding = false;
}

engine::Coroutine DownLoad::Fetch(std::shared_ptr<DownloadTask> task) {
    namespace fs = std::filesystem;
    std::string expectedMd5;
    if (!task->Md5.empty()) {
        // Lower-cased here because FileExists compares the digits exactly.
        const auto md5 = Util::Utils::NormalisedMd5(task->Md5);
        if (!md5) {
            Fail(*task, "the MD5 '" + task->Md5 + "' is not 32 hexadecimal digits; skipped");
            co_return;
        }
        expectedMd5 = *md5;
    }
    // Tested before the removal below, so a file outside the folder is not deleted.
    if (!Util::Utils::IsInsideFolder(task->FilePath, engine::Application::PersistentDataPath())) {
        Fail(*task, "the target is outside the persistent data folder; refused");
        co_return;
    }
    std::error_code ec;
    if (fs::exists(task->FilePath, ec)) {
        // A match ends the task with no transfer and no callback; a differing file, or one without
        // an expected MD5, is removed and fetched anew.
        if (!expectedMd5.empty() && Util::Utils::FileExists(task->FilePath, expectedMd5)) co_return;
        fs::remove(task->FilePath, ec);
    }
    const auto transfer = platform::WebTransfer::StartGetToFile(task->Url, task->FilePath, expectedMd5);
    // transfer lives in the coroutine's frame, so the captured reference stays valid through the
    // wait.
    co_await engine::WaitUntil{[&transfer] { return transfer->IsDone(); }};
    const platform::WebResult& result = transfer->Result();
    if (!result.ok) {
        Fail(*task, result.error);
    } else if (task->OnDownloadComplete) {
        task->OnDownloadComplete(*task);
    }
}

}  // namespace Orbivo
