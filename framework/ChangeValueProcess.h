// The driver of one animated number (CustomTools::ShowChange), on its own scene object
// "ChangeValueProcess": each frame it advances by the scaled frame delta and shows the
// current value through the number ladder, then runs its completion step.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class ChangeValueProcess : public engine::Behaviour {
public:
    using CompleteCallback = std::function<void(engine::Text*)>;

    // Stores the values, stops a count still running on this driver and starts afresh.
    void Init(engine::Text* text, double startValue, double endValue, float seconds,
              CompleteCallback complete, std::string format);

    engine::Handle<engine::Text> tx;
    double start = 0.0;
    double end = 0.0;
    float during = 0.0f;  // seconds
    CompleteCallback onComplete;
    std::string foramt = "{0}";  // "{0}" stands for the value

private:
    engine::Coroutine Count();
    void Show(double value);
};

ENGINE_COMPONENT(ChangeValueProcess, ::engine::Behaviour, tx, start, end, during, foramt);
