// The screens' answers to the combat layer's health-bar and floating-number doors
// (CombatHooks), installed by InstallScreens.
#pragma once

void InstallCombatDoors();
