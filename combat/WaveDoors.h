// The doors the waves, the drops and the skill choice (game/, model/) open into combat:
// the live-monster registry, what they ask of the hero, and the pickups the hero pulls in.
// Installed by InstallCombat.
#pragma once

void InstallWaveDoors();
