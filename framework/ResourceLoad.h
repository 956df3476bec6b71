// How a resource of type T loads by path and how a cache holds it: templates as weak
// handles (the engine owns prototypes), shared assets (sprites, text assets) as shared
// pointers. Another asset type joins by specialising ResourceLoad next to its loader.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/TextAsset.h"

template <class T>
struct ResourceLoad;  // no loader for this type

template <>
struct ResourceLoad<engine::GameObject> {
    using Result = engine::GameObject*;  // the hidden prototype; clone it with Instantiate
    using Stored = engine::Handle<engine::GameObject>;
    static Result Load(std::string_view path) { return engine::Resources::LoadTemplate(path); }
    static Result Get(const Stored& stored) { return stored.Get(); }
};

template <>
struct ResourceLoad<engine::Sprite> {
    using Result = std::shared_ptr<engine::Sprite>;
    using Stored = Result;
    static Result Load(std::string_view path) { return engine::Sprite::Load(path); }
    static Result Get(const Stored& stored) { return stored; }
};

template <>
struct ResourceLoad<TextAsset> {
    using Result = std::shared_ptr<const TextAsset>;
    using Stored = Result;
    static Result Load(std::string_view path) { return TextAsset::Load(path); }
    static Result Get(const Stored& stored) { return stored; }
};
