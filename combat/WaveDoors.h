// The doors the waves, the drops and the skill choice (game/, model/) open into combat:
// the live-monster registry and what they ask of the hero. Installed by InstallCombat.
#pragma once

void InstallWaveDoors();
