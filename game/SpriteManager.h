// The registry of the live monsters of the current level. The monsters and their
// registration come with the waves; the game scene holds the manager from the start.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "framework/SingletonMono.h"

class SpriteManager : public SingletonMono<SpriteManager> {};

ENGINE_COMPONENT(SpriteManager, engine::Behaviour);
