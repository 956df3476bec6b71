// One count per driver: a new Init stops the running routine, so two counts never write
// the same text.
#include "framework/ChangeValueProcess.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "framework/CustomTools.h"

using namespace engine;

void ChangeValueProcess::Init(Text* text, double startValue, double endValue, float seconds,
                              CompleteCallback complete, std::string format) {
    tx = text;
    start = startValue;
    end = endValue;
    during = seconds;
    onComplete = std::move(complete);
    foramt = std::move(format);
    StopAllCoroutines();
    StartCoroutine(Count());
}

void ChangeValueProcess::Show(double value) {
    Text* text = tx.Get();
    if (text == nullptr) return;
    std::string shown = foramt;
    const std::string number = CustomTools::FromatString(value);
    for (size_t at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + number.size())) {
        shown.replace(at, 3, number);
    }
    text->SetText(shown);
}

Coroutine ChangeValueProcess::Count() {
    if (during <= 0.0f) {
        // No time to count over: the end value at once.
        Show(end);
    } else {
        double elapsed = 0.0;
        while (elapsed < during && tx.IsValid()) {
            elapsed = std::min<double>(elapsed + Time::DeltaTime(), during);
            Show(start + (end - start) * elapsed / during);
            co_await NextFrame{};
        }
    }
    if (onComplete) onComplete(tx.Get());
}
