// Registers the component type for scene documents (see the header).
#include "game/JoyStick_Dir_Move_Remote.h"
