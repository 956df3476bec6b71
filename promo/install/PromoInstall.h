// Installs the promotion features (subsystem 7's upper half) into this program: the
// component types the splash scene, the overlay, the video cards, the native video, the
// rating panel and the menu host name. Called by InstallGame; idempotent.
#pragma once

void InstallPromo();
