// The framework's part of a program's installation, called by the game's installer (and
// by test programs of the framework): the engine first, then the framework's component
// types and view marks, the language source of localised texts and the product facts.
// Calling it again does nothing.
#pragma once

void InstallFramework();
