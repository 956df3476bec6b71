// The model layer's part of a program's installation: the framework's first, then the
// data hub's equipment manager and the model's data modules (RegisterModelDataServices).
// Calling it again does nothing.
#pragma once

void InstallModel();
