// The progress of an asynchronous load. A scene load reports progress up to 0.9 while it
// loads and stays there until activation is allowed; activation then completes it (1.0).
#pragma once

namespace engine {

class AsyncOperation {
public:
    [[nodiscard]] float Progress() const { return m_progress; }
    [[nodiscard]] bool IsDone() const { return m_done; }
    // True when the load could not happen (unknown scene, failed source): it is then done,
    // at progress 0, and nothing changed.
    [[nodiscard]] bool HasFailed() const { return m_failed; }
    [[nodiscard]] bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }

    // The loader's side.
    void SetProgress(float progress) { m_progress = progress; }
    void Complete() {
        m_progress = 1.0f;
        m_done = true;
    }
    void Fail() {
        m_failed = true;
        m_done = true;
    }

private:
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_failed = false;
    bool m_allowActivation = true;
};

}  // namespace engine
