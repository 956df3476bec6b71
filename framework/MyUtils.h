// Shared helpers: splitting of list-valued table cells (";" between entries, "," inside
// one), weighted picks, random numbers, unique ids, bearing angles and a few scene-object
// operations. Main thread only: every random draw goes through engine::Random.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class MyUtils {
public:
    // Every part between the separators, empty parts kept ("a,,b" gives "a", "", "b"; ""
    // gives one empty part). The parts view `text`.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // All "," parts of every non-empty ";" group, flat and in order, untrimmed. With
    // checkMinNum > 0 a group of fewer parts is logged as an error and skipped.
    static std::vector<std::string> SpliteSemicolonComma(std::string_view text, int checkMinNum);
    // One list of "," parts per non-empty ";" group.
    static std::vector<std::vector<std::string>> SpliteSemicoloComma2(std::string_view text);

    // Weighted pick from "id,weight;id,weight;..." with checkNum parts per entry (id first,
    // weight second): the first entry whose running weight sum exceeds a roll in
    // [0, total). A zero weight is never picked; 0 when nothing can be picked. An entry
    // whose id or weight is not a whole number is logged and left out.
    static int GetIdRandomInWeight(std::string_view text, int checkNum);
    // The rule of every weighted pick: the index of the first entry whose running weight
    // sum exceeds `roll` (drawn in [0, total)); -1 when none does.
    static int WeightedIndex(std::span<const int> weights, int roll);

    // An integer in [min, max); min when max <= min (logged when max < min).
    static int GetRandomNum(int min, int max);

    // 64 bits of a new random version-4 GUID (its first 8 bytes, little-endian).
    static int64_t CreateUUId();

    // Bearing in degrees clockwise from +y, in [0, 360), truncated to 2 decimals.
    static float getAngle(float x, float y);
    static float getAngle(const engine::Vector2& direction);  // (x, y)
    static float getAngle(const engine::Vector3& direction);  // ground plane: (x, z)

    // Truncated toward zero to 2 decimals.
    static float GetFloat2(float f);

    // The values' texts joined without separator.
    template <class... Args>
    static std::string GetString(const Args&... values) {
        std::string text;
        (fmt::format_to(std::back_inserter(text), "{}", values), ...);
        return text;
    }

    // Puts the child under the parent with local position and rotation zero, unit scale,
    // last among its siblings.
    static void SetChildSibling(engine::Transform* child, engine::Transform* parent);
    // A copy of the template's object placed by SetChildSibling; its T, or null for a
    // null template.
    template <class T>
    static T* AddChildAsLastSibling(const T* templateComponent, engine::Transform* parent) {
        if (templateComponent == nullptr) return nullptr;
        engine::GameObject* copy = engine::Object::Instantiate(templateComponent->GetGameObject());
        SetChildSibling(copy->GetTransform(), parent);
        return copy->template GetComponent<T>();
    }
    // Sets the local scale of the target and of each of its direct children.
    static void ChangeScale(engine::Transform* target, const engine::Vector3& scale);

    // A copy of the template at the path under the parent (its local placement kept);
    // null when there is no such template.
    static engine::GameObject* AddPrefabByName(std::string_view path, engine::Transform* parent);
    // A copy of the template at the path with unit scale: under the parent at that local
    // position, or without one at that world position; destroyed destoryTime seconds later
    // unless that is 0. Null when there is no such template.
    static engine::GameObject* CloneEffect(std::string_view path, const engine::Vector3& position,
                                           engine::Transform* parent, float destoryTime);
};
