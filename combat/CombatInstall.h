// The combat layer's part of a program's installation: the game layer's first, then the
// combat component types and the doors it answers: the run controller's to the hero, the
// player controller and the bullet factory (GameHooks), the camera rules of its own
// doors (CombatHooks; the screens install the health-bar doors), and the model's to the hero's
// object (ModelHooks::HeroObject). Calling it again does nothing.
#pragma once

void InstallCombat();
