/*
 * Shows one theme on a card and eases the scale of its Level object towards a target. OnBeginScale
 * takes the first step and Update repeats it from the value reached, until the scale arrives or
 * OnReverScale stops it.
 */
#include "screens/StartView.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/Updater.h"
#include "game/GameCtrl.h"

using namespace engine;

void StartView::Awake() {
    const WidgetLookup widgets(GetGameObject(), "StartView");
    LookUpAndListen(widgets);
    Level = widgets.Object("Level");
}

void StartView::OnOpen(int theme) {
    themeId = theme;
    ShowTheme(themeId, "StartView");
}

void StartView::OnBeginScale(float from, float to) {
    endScaler = to;
    // From 1 to 2 with a delta of 0.02, the step is 0.14 and gives 1.14; later steps shrink with
    // the distance left.
    scalerValue = Mathf::Lerp(from, to, kScaleRate * Updater::delta());
    StartUpdate = true;
    // Such steps only approach the target, so the last 0.1 is jumped.
    if (std::fabs(scalerValue - to) < kScaleArrival) {
        scalerValue = to;
        StartUpdate = false;
    }
    if (GameObject* level = Level.Get())
        level->GetTransform()->SetLocalScale({scalerValue, scalerValue, scalerValue});
}

void StartView::Update() {
    if (StartUpdate) OnBeginScale(scalerValue, endScaler);
}

void StartView::OnReverScale(float value) {
    StartUpdate = false;
    scalerValue = value;
    if (GameObject* level = Level.Get()) level->GetTransform()->SetLocalScale({value, value, value});
}

void StartView::OnSelectTheme() {
    GameCtrl::SetCurrentTheme(themeId);
}

void StartView::OnChangeCurrentTheme(const std::any&) {
    ShowTheme(themeId, "StartView");
}
