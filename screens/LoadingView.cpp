/*
 * Works through a list of template paths one at a time and reports the progress. OnLoad takes the
 * next path and starts LoadRoutine, which ends in OnLoadComplete, and that calls OnLoad again
 * until the list is used up. The shared index progress links these steps and is not reset on
 * display.
 */
#include "screens/LoadingView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "game/GameState.h"

using namespace engine;

void LoadingView::OnCreate() {
    UIBase::OnCreate();
    loadPathList.assign(kLoadPaths.begin(), kLoadPaths.end());
    gameobjDic = ViewTools::collectAllGameObjects(GetGameObject());
}

void LoadingView::OnDisplay() {
    UIBase::OnDisplay();
    OnLoad();
}

int LoadingView::Percent(int done, int total) {
    if (total <= 0) return 100;
    // Adding total - 1 rounds up: 1 of 14 gives 113 / 14 = 8, while 14 of 14 gives 1413 / 14 =
    // 100, never more.
    return (done * 100 + total - 1) / total;
}

void LoadingView::OnLoad() {
    // Shown again after the whole list: the game is ready, nothing is left to load.
    if (progress >= static_cast<int>(loadPathList.size())) {
        EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::PrepareGame);
        return;
    }
    const std::string_view path = loadPathList[static_cast<size_t>(progress)];
    ++progress;
    StartCoroutine(LoadRoutine(path));
}

Coroutine LoadingView::LoadRoutine(std::string_view path) {
    if (!Resources::Exists(path)) {
        // Not every listed screen exists; the list goes on without it.
        Log::Info("LoadingView: nothing to load at \"{}\"", path);
        // Waiting a frame makes missing paths advance one per frame instead of in nested calls.
        co_await NextFrame{};
        OnLoadComplete(nullptr);
        co_return;
    }
    m_request = Resources::LoadTemplateAsync(path);
    while (!m_request->IsDone()) co_await NextFrame{};
    OnLoadComplete(m_request->GetTemplate());
}

void LoadingView::OnLoadComplete(GameObject*) {
    const int total = static_cast<int>(loadPathList.size());
    if (progress < total) {
        OnLoad();
    } else {
        EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::PrepareGame);
    }
    if (Slider* bar = LoadingSlide.Get())
        bar->SetValue(total > 0 ? static_cast<float>(progress) / total : 1.0f);
    if (Text* text = ProgressText.Get()) text->SetText(std::to_string(Percent(progress, total)) + "%");
}
