// Answers the monsters' doors (MonsterHooks) from the live-monster registry, the hero, the
// level's look and the drop manager. Called once from InstallCombat.
#pragma once

void InstallMonsterDoors();
