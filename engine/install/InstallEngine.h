// The engine's part of a program's installation: every engine package registers the
// component types documents may name. Called first by the game's installer (and by tests
// of engine packages that load documents); calling it again does nothing.
#pragma once

namespace engine {

void InstallEngine();

}  // namespace engine
