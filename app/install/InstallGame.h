// Installs the whole game into this program, bottom layer first: the engine's component
// types, then each game layer's registrations (component types, data modules, managers,
// the language source) and the interfaces through which a lower layer calls a higher one.
// Every program that runs the game calls it once before building a scene; calling it
// again does nothing. Nothing is registered from static initialisation, so a program that
// skips this call has no game types, and a call through a door it left open is reported
// by the door's name.
#pragma once

void InstallGame();
