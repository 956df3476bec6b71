// The UI's component types as documents name them: the UI package's registration list,
// reached from InstallEngine() (and from the UI system's start), so that a program can
// load templates naming any of them, even types its own code never mentions.
#pragma once

namespace engine {

// Registers them; returns how many are listed.
int RegisterUIComponents();

}  // namespace engine
