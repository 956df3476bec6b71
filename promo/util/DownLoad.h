// The promotion download queue: one fetch at a time, each into its file in the
// persistent data folder, skipping a file already present with the expected MD5. A fetch
// runs on a worker thread while the queue's routine waits for it, so both callbacks run
// on the main thread. The component lives on the kept object "DownLoadManager", made on
// the first request of Instance.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orbivo {

class DownLoad : public engine::Behaviour {
public:
    struct DownloadTask {
        std::string FilePath;
        std::string Url;
        // Expected lower-case hexadecimal MD5; empty matches no file, so it is always fetched.
        std::string Md5;
        std::function<void(DownloadTask&)> OnDownloadComplete;
        std::function<void(DownloadTask&)> OnDownloadFailed;
    };

    static DownLoad* Instance();
    // Appends the task; when no fetch is running the worker starts at once.
    void AddDownLoadTask(std::shared_ptr<DownloadTask> task);
    void AddDownLoadTask(DownloadTask task) {
        AddDownLoadTask(std::make_shared<DownloadTask>(std::move(task)));
    }

    static inline engine::Handle<DownLoad> _instance;
    std::deque<std::shared_ptr<DownloadTask>> _tasks;
    bool _isDownloding = false;

protected:
    // Removes temporary files that an earlier session left behind.
    void Awake() override;

private:
    engine::Coroutine Worker();
    engine::Coroutine Fetch(std::shared_ptr<DownloadTask> task);
};

}  // namespace Orbivo
