// Holds wake-ups back while a group of objects is built (a scene, a template, a clone):
// components added meanwhile get Awake and OnEnable only when the outermost batch closes,
// in the order they were added, so every Awake of the group runs after the whole group
// exists and before anything of it starts.
#pragma once

namespace engine {

class WakeBatch {
public:
    WakeBatch();
    ~WakeBatch();
    WakeBatch(const WakeBatch&) = delete;
    WakeBatch& operator=(const WakeBatch&) = delete;
};

}  // namespace engine
