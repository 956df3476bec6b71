// The shape of a named state with enter and exit steps; no state of the game derives it.
#pragma once

#include <string>

class StateMachine {
public:
    virtual ~StateMachine() = default;
    [[nodiscard]] virtual std::string Name() const = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};
