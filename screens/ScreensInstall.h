// The screens layer's one installation call, made by the runners and the tests before any
// screen template loads: it registers the screens' component types (so templates can name
// them) and their methods that buttons call by name. Calling it again does nothing.
#pragma once

void InstallScreens();
// Whether InstallScreens has run in this process.
[[nodiscard]] bool AreScreensInstalled();
