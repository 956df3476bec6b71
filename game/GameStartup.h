// The game layer's part of start-up: the data hub's module and manager factories in
// their order (the three game modules, then the model's services) and the application
// object's hooks for the player role and the quit time. Runs from static
// initialisation in every program that links the game's objects; calling it again does
// nothing.
#pragma once

void InstallGameStartup();
