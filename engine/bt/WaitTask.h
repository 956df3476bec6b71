// Runs for a while, then succeeds: `waitTime` seconds, or a time drawn in
// [randomWaitMin, randomWaitMax] at the start of each run. Counts the tree's tick time,
// so it stands still while game time does.
#pragma once

#include "engine/bt/ActionTask.h"
#include "engine/bt/SharedVariable.h"

namespace engine {

class WaitTask : public ActionTask {
public:
    SharedFloat waitTime = 1.0f;       // seconds
    bool randomWait = false;           // draw the time instead of using waitTime
    SharedFloat randomWaitMin = 1.0f;  // seconds, inclusive
    SharedFloat randomWaitMax = 1.0f;  // seconds, inclusive

protected:
    void OnStart() override;
    TaskStatus OnTick() override;

private:
    float m_target = 0.0f;
    float m_elapsed = 0.0f;
};

}  // namespace engine
