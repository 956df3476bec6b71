// The older downloader, kept for the promotion features that once used it (nothing calls
// it now): a task already in progress is ignored, a failed task stays listed, so the same
// task is never fetched twice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orbivo {

namespace Util {

struct DownloadTask {
    std::string filePath;
    std::string url;
    std::string md5;
    std::function<void(DownloadTask&)> OnDownloadCompelete;
};

}  // namespace Util

class DownLoadManager : public engine::Behaviour {
public:
    static DownLoadManager* GetInstance();
    void DownLoadFile(std::shared_ptr<Util::DownloadTask> task);

    static inline engine::Handle<DownLoadManager> _instance;
    static inline std::vector<std::shared_ptr<Util::DownloadTask>> _downloadTasks;

private:
    engine::Coroutine Fetch(std::shared_ptr<Util::DownloadTask> task);
};

}  // namespace Orbivo
