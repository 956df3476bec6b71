// Shared helpers for the engine core tests: a fresh world per test and a behaviour that
// records every hook it receives as "<object>.<Hook>".
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override { Engine::Get().Reset(); }
    static void Frames(int count) { Engine::Get().Tick(count); }
};

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    explicit Recorder(Journal* journal) : m_journal(journal) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const char* hook) { m_journal->push_back(GetName() + "." + hook); }

private:
    Journal* m_journal;
};

// Records only the once-per-object hooks, so frame hooks do not clutter a journal.
class LifeRecorder : public Behaviour {
public:
    explicit LifeRecorder(Journal* journal) : m_journal(journal) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) { m_journal->push_back(GetName() + "." + hook); }

private:
    Journal* m_journal;
};

}  // namespace engine::testing
