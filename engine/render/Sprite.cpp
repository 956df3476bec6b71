// Sprite loading: PNG through ContentPaths plus the optional settings file. A broken
// settings file keeps the picture with default settings; only a missing or unreadable
// picture gives no sprite.
#include "engine/render/Sprite.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {
namespace {

// Keyed by the exact string given to Load, so "a" and "a.png" hold two separate sprites of one
// picture. std::less<> lets find take a string_view without building a string. Nothing here locks
// the map, so Load and ClearCache must not overlap across threads.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
    return cache;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Leaves out untouched when the value is not a JSON number; a string such as "2" or a boolean is
// refused.
bool ReadNumber(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

// Needs the sprite's texture in place, since the border is checked against its size. Each key is
// judged alone, so one bad value does not discard the others.
void ApplySettings(Sprite& sprite, std::string_view settingsPath) {
    if (!ContentPaths::Resolve(settingsPath)) return;
    auto text = ContentPaths::ReadText(settingsPath);
    if (!text) return;
    // The false turns exceptions off: malformed text yields a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Warning("Sprites: \"{}\" is not a JSON object; using default sprite settings", settingsPath);
        return;
    }
    bool ok = true;
    if (auto it = json.find("pixelsPerUnit"); it != json.end()) {
        float ppu = 0.0f;
        if (ReadNumber(*it, ppu) && ppu > 0.0f) {
            sprite.pixelsPerUnit = ppu;
        } else {
            ok = false;
        }
    }
    if (auto it = json.find("pivot"); it != json.end()) {
        // Read into a local first, so a half-valid array such as [0.5, "x"] cannot change just one
        // coordinate of the sprite.
        Vector2 pivot;
        if (it->is_array() && it->size() == 2 && ReadNumber((*it)[0], pivot.x) &&
            ReadNumber((*it)[1], pivot.y)) {
            sprite.pivot = pivot;
        } else {
            ok = false;
        }
    }
    if (auto it = json.find("border"); it != json.end()) {
        Vector4 border;
        const Vector2 size = sprite.GetSize();
        // Opposite borders may meet but not overlap: at a width of 32, x = 16 with z = 16 passes,
        // while 20 with 13 makes 33 and is refused.
        if (it->is_array() && it->size() == 4 && ReadNumber((*it)[0], border.x) &&
            ReadNumber((*it)[1], border.y) && ReadNumber((*it)[2], border.z) &&
            ReadNumber((*it)[3], border.w) && border.x >= 0 && border.y >= 0 && border.z >= 0 &&
            border.w >= 0 && border.x + border.z <= size.x && border.y + border.w <= size.y) {
            sprite.border = border;
        } else {
            ok = false;
        }
    }
    if (!ok) Log::Warning("Sprites: \"{}\" has invalid values; those keep their defaults", settingsPath);
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, std::string name)
    : m_name(std::move(name)), m_texture(std::move(texture)) {
    // Tests the member because the parameter has already been moved from.
    if (m_texture)
        m_rect = Rect(0.0f, 0.0f, static_cast<float>(m_texture->GetWidth()),
                      static_cast<float>(m_texture->GetHeight()));
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, std::string name)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_rect(rect) {}

// Turns the pixel rect into texture fractions: (32, 16, 64, 32) on a 128 x 64 texture gives (0.25,
// 0.25, 0.5, 0.5). The texture size is stored beside the result; the fallback for a missing or
// empty texture stores nothing.
Rect Sprite::WorkOutUvRect() const {
    if (!m_texture || m_texture->GetWidth() <= 0 || m_texture->GetHeight() <= 0) return Rect(0, 0, 1, 1);
    const float w = static_cast<float>(m_texture->GetWidth());
    const float h = static_cast<float>(m_texture->GetHeight());
    m_uv = Rect(m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h);
    m_uvWidth = m_texture->GetWidth();
    m_uvHeight = m_texture->GetHeight();
    return m_uv;
}

Vector2 Sprite::GetWorldSize() const {
    return m_rect.Size() / pixelsPerUnit;
}

// Only successes are cached, so a failed path is tried again on the next call.
std::shared_ptr<Sprite> Sprite::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::string base(resourcePath);
    // "ui/icon" and "ui/icon.png" both lead to "ui/icon.png", "ui/icon.sprite.json" and the name
    // "icon".
    if (EndsWith(base, ".png")) base.resize(base.size() - 4);
    const std::string file = base + ".png";
    if (!ContentPaths::Resolve(file)) {
        if (ContentPaths::IsSafe(file))
            Log::Warning("Sprites: no picture for \"{}\" (looked for \"{}\")", resourcePath, file);
        return nullptr;
    }
    auto bytes = ContentPaths::ReadBytes(file);
    if (!bytes) return nullptr;
    auto image = PngCodec::Decode(*bytes, fmt::format("\"{}\"", file));
    if (!image) return nullptr;
    const size_t slash = base.rfind('/');
    auto sprite = std::make_shared<Sprite>(Texture::Create(std::move(*image)),
                                           slash == std::string::npos ? base : base.substr(slash + 1));
    ApplySettings(*sprite, base + ".sprite.json");
    cache.emplace(std::string(resourcePath), sprite);
    return sprite;
}

// Sprites still held elsewhere stay alive, but the next Load of their path builds a new object.
void Sprite::ClearCache() {
    Cache().clear();
}

}  // namespace engine
