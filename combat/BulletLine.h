// A bullet that flies straight for range / speed seconds of game time.
#pragma once

#include "combat/BaseBullet.h"

class BulletLine : public BaseBullet {};

ENGINE_COMPONENT(BulletLine, BaseBullet);
