/*
 * Fills the tip line and closes the panel through two independent countdowns: a timer started on
 * each display and a coroutine started by Play.
 */
#include "screens/TipsUI.h"

#include "framework/MYTranfrom.h"
#include "framework/UIManager.h"

using namespace engine;

void TipsUI::OnCreate() {
    UIBase::OnCreate();
    Tips = MYTranfrom::GetComp<Text>(GetTransform(), kTipsPath);
}

void TipsUI::OnDisplay() {
    UIBase::OnDisplay();
    // A countdown left from an earlier display would close the newly shown panel too soon.
    if (Tools::Timer* previous = timer.Get()) previous->destory();
    Tools::Timer* countdown = Tools::Timer::createTimer(std::string(kTimerName));
    timer = countdown;
    countdown->startTiming(
        kShowSeconds, [] { UIManager::Instance().CloseUI(UITYPE::TipsUI); }, {}, true, false, true);
}

void TipsUI::Play(const std::string& text) {
    if (Text* label = Tips.Get()) label->SetText(text);
    // Ending the running coroutine first gives a new text its own full second in Show.
    StopCoroutine("Show");
    StartCoroutine("Show", Show());
}

Coroutine TipsUI::Show() {
    co_await WaitForSeconds{kShowSeconds};
    UIManager::Instance().CloseUI(UITYPE::TipsUI);
}
