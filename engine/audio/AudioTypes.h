// The audio package's registration list: every component type it describes, reached
// from InstallEngine() so that documents can name them in any program that installs it.
#pragma once

namespace engine {

void RegisterAudioTypes();

}  // namespace engine
