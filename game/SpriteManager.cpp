// Registers the component type for scene documents (see the header).
#include "game/SpriteManager.h"
