// Registers the monsters' behaviour-tree task types with the engine's task registry, under
// their class names with the fields trees may set. Called once from InstallCombat.
#pragma once

void RegisterMonsterTasks();
