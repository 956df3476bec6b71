// Audio clips through the resource loaders (ResManager's path cache among them): the
// engine shares loaded clips, so a cache holds them as shared pointers.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "framework/ResourceLoad.h"

template <>
struct ResourceLoad<engine::AudioClip> {
    using Result = std::shared_ptr<const engine::AudioClip>;
    using Stored = Result;
    static Result Load(std::string_view path) { return engine::AudioClip::Load(path); }
    static Result Get(const Stored& stored) { return stored; }
};
