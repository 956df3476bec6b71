// The game layer's part of a program's installation: the framework's first, then the data
// hub's modules in their order (the three game modules, then the model's services), the
// drop manager, the game's component types and the application object's hooks for the
// player role and the quit time. Calling it again does nothing.
#pragma once

void InstallGameLayer();
