// Table cells are authored by hand, so a malformed entry is logged and skipped rather
// than allowed to fail the caller.
#include "framework/MyUtils.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/crypto/Guid.h"
#include "framework/ResourceManager.h"

using namespace engine;

namespace {

// A decimal whole number with optional surrounding blanks and sign, like the table
// writer's own number texts.
bool ParseInt(std::string_view text, int& value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops early and is refused, as is a number outside
    // the range of int.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<std::string_view> MyUtils::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // A separator at the very end leaves start at text.size(), where substr is still valid and
        // adds the final empty part: "a;" gives "a" and "".
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The flat result loses the group borders, so a caller has to know the number of parts per group.
// With checkMinNum 2, "1,5;2;3,4" logs the group "2" and returns 1, 5, 3, 4. The minimum is no
// maximum: a longer group keeps its extra parts.
std::vector<std::string> MyUtils::SpliteSemicolonComma(std::string_view text, int checkMinNum) {
    std::vector<std::string> result;
    if (text.empty()) return result;
    for (std::string_view group : Split(text, ';')) {
        if (group.empty()) continue;
        const std::vector<std::string_view> parts = Split(group, ',');
        if (checkMinNum > 0 && static_cast<int>(parts.size()) < checkMinNum) {
            Log::Error("[tq] SpliteSemicolonComma err!! str={};checkMinNum={}", text, checkMinNum);
            continue;
        }
        for (std::string_view part : parts) result.emplace_back(part);
    }
    return result;
}

std::vector<std::vector<std::string>> MyUtils::SpliteSemicoloComma2(std::string_view text) {
    std::vector<std::vector<std::string>> result;
    if (text.empty()) return result;
    for (std::string_view group : Split(text, ';')) {
        if (group.empty()) continue;
        std::vector<std::string>& row = result.emplace_back();
        for (std::string_view part : Split(group, ',')) row.emplace_back(part);
    }
    return result;
}

// Entries are read from the flat list in strides of checkNum, so each group must have exactly that
// many parts. For "101,3;102,0;103,7" with checkNum 2 the total is 10: rolls 0 to 2 pick 101,
// rolls 3 to 9 pick 103, and 102 never comes up.
int MyUtils::GetIdRandomInWeight(std::string_view text, int checkNum) {
    // The loop below reads parts[i + 1] and advances by checkNum: a stride of 1 could read past
    // the end, and 0 would never advance.
    if (checkNum < 2) {
        Log::Error("[tq] GetIdRandomInWeight needs an id and a weight per entry: checkNum={}", checkNum);
        return 0;
    }
    const std::vector<std::string> parts = SpliteSemicolonComma(text, checkNum);
    std::vector<int> ids;
    std::vector<int> weights;
    int64_t total = 0;
    for (size_t i = 0; i + static_cast<size_t>(checkNum) <= parts.size();
         i += static_cast<size_t>(checkNum)) {
        int id = 0;
        int weight = 0;
        if (!ParseInt(parts[i], id) || !ParseInt(parts[i + 1], weight)) {
            Log::Error("[tq] GetIdRandomInWeight skips entry \"{},{}\" of \"{}\": not a whole number",
                       parts[i], parts[i + 1], text);
            continue;
        }
        // Summed in 64 bits so that large weights cannot overflow before the INT_MAX check, which
        // guards the cast to int for the roll.
        total += weight;
        // Both lists grow only together, after both numbers have parsed, so an index into weights
        // is also valid for ids.
        ids.push_back(id);
        weights.push_back(weight);
    }
    if (total > INT_MAX) {
        Log::Error("[tq] GetIdRandomInWeight total weight {} too large in \"{}\"", total, text);
        return 0;
    }
    // With no usable entry the total is 0, the roll is 0 and WeightedIndex returns -1 for the
    // empty list, which becomes the result 0.
    const int index = WeightedIndex(weights, GetRandomNum(0, static_cast<int>(total)));
    return index < 0 ? 0 : ids[static_cast<size_t>(index)];
}

int MyUtils::WeightedIndex(std::span<const int> weights, int roll) {
    // "Greater than" gives entry k exactly the rolls S(k-1) .. S(k)-1, so a weight of w
    // wins w of the total rolls and a zero weight never wins.
    int64_t runningSum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        runningSum += weights[i];
        if (runningSum > roll) return static_cast<int>(i);
    }
    return -1;
}

int MyUtils::GetRandomNum(int min, int max) {
    if (max < min) {
        Log::Warning("[tq] GetRandomNum max {} below min {}: returning min", max, min);
        return min;
    }
    // Equal bounds return without a draw, so the random sequence does not advance.
    if (max == min) return min;
    return Random::Range(min, max);
}

int64_t MyUtils::CreateUUId() {
    const Guid::Bytes bytes = Guid::NewRandom().GetBytes();
    uint64_t bits = 0;
    // Runs from byte 7 down to byte 0, so byte 0 ends up in the lowest eight bits whatever the
    // machine's byte order.
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[static_cast<size_t>(i)];
    int64_t id;
    // Copies the bit pattern unchanged, so an id with the top bit set comes out negative.
    std::memcpy(&id, &bits, sizeof(id));
    return id;
}

float MyUtils::getAngle(float x, float y) {
    // Single precision throughout with the factor 57.29578, so that the axis and diagonal
    // directions land exactly on whole degrees before the truncation to 2 decimals.
    float angle = 90.0f - std::atan2(y, x) * 57.29578f;
    // atan2 counts counterclockwise from +x, so the subtraction above yields -90 to 270; adding
    // 360 makes it positive before fmod. (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) goes from -90
    // to 270.
    angle = std::fmod(angle + 360.0f, 360.0f);
    return std::trunc(angle * 100.0f) / 100.0f;
}

float MyUtils::getAngle(const Vector2& direction) {
    return getAngle(direction.x, direction.y);
}

float MyUtils::getAngle(const Vector3& direction) {
    return getAngle(direction.x, direction.z);
}

// Cuts rather than rounds: 1.239 gives 1.23 and -1.239 gives -1.23.
float MyUtils::GetFloat2(float f) {
    return std::trunc(f * 100.0f) / 100.0f;
}

void MyUtils::SetChildSibling(Transform* child, Transform* parent) {
    if (child == nullptr) return;
    child->SetParent(parent, false);
    child->SetLocalPosition(Vector3::Zero());
    child->SetLocalScale(Vector3::One());
    child->SetLocalRotation(Quaternion::Identity());
    // Comes after SetParent, because the sibling order meant is the one under the new parent.
    child->SetAsLastSibling();
}

// Local scales multiply down the hierarchy: with a scale of 2 the target doubles, while its direct
// children end up at 4 relative to the target's parent. Deeper descendants keep their own local
// scale.
void MyUtils::ChangeScale(Transform* target, const Vector3& scale) {
    if (target == nullptr) return;
    target->SetLocalScale(scale);
    for (int i = 0; i < target->GetChildCount(); ++i) target->GetChild(i)->SetLocalScale(scale);
}

GameObject* MyUtils::AddPrefabByName(std::string_view path, Transform* parent) {
    const GameObject* original = ResourceManager::Instance().LoadRes<GameObject>(path);
    if (original == nullptr) return nullptr;
    return Object::Instantiate(original, parent);
}

GameObject* MyUtils::CloneEffect(std::string_view path, const Vector3& position, Transform* parent,
                                 float destoryTime) {
    const GameObject* original = ResourceManager::Instance().LoadRes<GameObject>(path);
    if (original == nullptr) return nullptr;
    GameObject* effect = Object::Instantiate(original, parent);
    Transform* transform = effect->GetTransform();
    transform->SetLocalScale(Vector3::One());
    // The same position argument is local under a parent and a world position without one, so
    // callers must pass it in the matching space.
    if (parent != nullptr) {
        transform->SetLocalPosition(position);
    } else {
        transform->SetPosition(position);
    }
    // Only an exact 0 keeps the effect; its removal is then up to the caller, who gets the copy
    // back.
    if (destoryTime != 0.0f) Object::Destroy(effect, destoryTime);
    return effect;
}
