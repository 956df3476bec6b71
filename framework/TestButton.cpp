/*
 * Turns a click into a log line and an event, holding no camera reference.
 */
#include "framework/TestButton.h"

#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/Logger.h"

void TestButton::BtnClick() {
    Logger::Log("=== btn click");
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA);
}
