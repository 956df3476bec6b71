/*
 * Gives each accepted task its own coroutine, so several transfers can be in flight together. The
 * static _downloadTasks holds the tasks that may not be started again: Fetch adds its task before
 * the transfer and takes it out after a success.
 */
#include "promo/util/DownLoadManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/web/WebTransfer.h"
#include "promo/util/Utils.h"

namespace Orbivo {

DownLoadManager* DownLoadManager::GetInstance() {
    if (!_instance) {
        engine::GameObject* object = engine::GameObject::Create("DownLoadManager");
        DontDestroyOnLoad(object);
        _instance = object->AddComponent<DownLoadManager>();
        // The list is static and outlives the component, so a new component empties it.
        _downloadTasks.clear();
    }
    return _instance.Get();
}

void DownLoadManager::DownLoadFile(std::shared_ptr<Util::DownloadTask> task) {
    if (task) StartCoroutine(Fetch(std::move(task)));
}

engine::Coroutine DownLoadManager::Fetch(std::shared_ptr<Util::DownloadTask> task) {
    // Compares pointers: two task objects with the same address and path both run.
    if (std::find(_downloadTasks.begin(), _downloadTasks.end(), task) != _downloadTasks.end()) co_return;
    _downloadTasks.push_back(task);
    std::error_code ec;
    if (std::filesystem::exists(task->filePath, ec) && !Util::Utils::FileExists(task->filePath, task->md5)) {
        std::filesystem::remove(task->filePath, ec);
    }
    const auto transfer = platform::WebTransfer::StartGetToFile(task->url, task->filePath, {});
    co_await engine::WaitUntil{[&transfer] { return transfer->IsDone(); }};
    if (!transfer->Result().ok) {
        engine::Log::Warning("DownLoadManager: {} failed: {}", task->url, transfer->Result().error);
        co_return;
    }
    if (task->OnDownloadCompelete) task->OnDownloadCompelete(*task);
    // Removed after the callback, so handing in the same task from inside it is ignored.
    std::erase(_downloadTasks, task);
}

}  // namespace Orbivo
