// Installs subsystems 6 and 7's lower half in one call, made by the runners before the
// first scene loads and by tests: the desktop host behind the bridge (maker database and
// cloud attributes in `persistentFolder`; empty keeps them in memory), the package facts,
// the link opener, the component types that scene documents name, and the analytics
// points of the layers below (the equipment upgrade click, the won level).
#pragma once

#include <string>

enum class LinkOpening {
    Desktop,    // links go to the desktop's opener
    Recording,  // headless runs and tests: links are only recorded
};

void InstallServices(const std::string& persistentFolder, LinkOpening links);
