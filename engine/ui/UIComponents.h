// The UI's component types as documents name them. Each header registers its types where
// it is included; this file includes them all, so a program that calls RegisterUIComponents
// (the UI system does when it starts) can load templates naming any of them, even types
// its own code never mentions.
#pragma once

namespace engine {

// Returns how many UI component types are registered (links their registrations in).
int RegisterUIComponents();

}  // namespace engine
