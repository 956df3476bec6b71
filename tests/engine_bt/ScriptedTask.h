// A test task that answers a scripted list of statuses (the last one repeats) and
// writes every hook it receives into a shared journal.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/bt/ActionTask.h"

namespace engine::testing {

class ScriptedTask : public ActionTask {
public:
    ScriptedTask(std::string label, std::vector<TaskStatus> script, std::vector<std::string>* journal)
        : m_label(std::move(label)), m_script(std::move(script)), m_journal(journal) {
        SetName(m_label);
    }
    int ticks = 0;

protected:
    void OnAwake() override { Note("awake"); }
    void OnStart() override { Note("start"); }
    TaskStatus OnTick() override {
        const TaskStatus status = m_script.empty()
                                      ? TaskStatus::Success
                                      : m_script[std::min<std::size_t>(ticks, m_script.size() - 1)];
        ++ticks;
        Note(std::string("tick ") + std::string(TaskStatusName(status)));
        return status;
    }
    void OnEnd() override { Note("end"); }
    void OnReset() override { Note("reset"); }

private:
    void Note(const std::string& what) {
        if (m_journal != nullptr) {
            m_journal->push_back(m_label + " " + what);
        }
    }
    std::string m_label;
    std::vector<TaskStatus> m_script;
    std::vector<std::string>* m_journal;
};

}  // namespace engine::testing
