// The walls and trees of the floor's chunks as the wave manager and the bartender's
// building clear them: for each chunk, each child tagged "Wall" or "Tree", or else each
// of that child's own children so tagged. Deeper objects are not looked at.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

[[nodiscard]] bool IsFloorObstacle(const engine::GameObject* object);
void ForEachFloorObstacle(const std::function<void(engine::GameObject* obstacle)>& visit);
