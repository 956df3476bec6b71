// Resolving clip paths to files, reading their headers and caching the result.
#include "engine/audio/AudioClip.h"

#include <span>
#include <unordered_map>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Turns resource paths into shared read-only clips that carry the file's location and header
// figures, not its samples. Load and TryLoad both go through Find, which asks the cache first and
// stores only successes, so a failed path is looked up again on the next call. Create makes a clip
// from given figures and bypasses both files and cache.
std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

std::string NameOf(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // A dot in first place is kept as part of the name: "sfx/door.open.wav" gives "door.open",
    // while ".wav" stays ".wav".
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    return Find(resourcePath, true);
}

std::shared_ptr<const AudioClip> AudioClip::TryLoad(std::string_view resourcePath) {
    return Find(resourcePath, false);
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view resourcePath, bool logMissing) {
    auto& cache = Cache();
    const std::string key(resourcePath);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    if (resourcePath.empty() || !ContentPaths::IsSafe(resourcePath)) {
        if (logMissing)
            Log::Warning("Audio clip '{}' refused: not a resource path below content/", resourcePath);
        return nullptr;
    }

    // A path without an ending may name either kind of file; WAV wins when both exist.
    std::string path;
    for (const std::string& candidate : {key, key + ".wav", key + ".ogg"}) {
        // The key itself is tried only when it already has an audio ending, compared
        // case-sensitively: "ui/click" goes straight to "ui/click.wav", then "ui/click.ogg".
        if (candidate == key && !EndsWith(key, ".wav") && !EndsWith(key, ".ogg")) continue;
        if (ContentPaths::Resolve(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty()) {
        if (logMissing)
            Log::Warning("Audio clip '{}' not found (looked for .wav and .ogg below content/)", resourcePath);
        return nullptr;
    }
    const auto bytes = ContentPaths::ReadBytes(path);
    if (!bytes) return nullptr;

    std::string reason;
    std::string warning;
    const std::span<const uint8_t> data(*bytes);
    const auto info = EndsWith(path, ".ogg") ? ReadOggInfo(data, reason) : ReadWavInfo(data, reason, warning);
    if (!info) {
        // Logged for TryLoad as well: logMissing silences only refused and missing paths, not a
        // file that exists but cannot be used.
        Log::Error("Audio clip '{}' cannot be used: {}", path, reason);
        return nullptr;
    }
    if (!warning.empty()) Log::Warning("Audio clip '{}': {}", path, warning);

    auto clip = std::make_shared<AudioClip>();
    clip->m_name = NameOf(path);
    clip->m_resourcePath = key;
    clip->m_file = *ContentPaths::Resolve(path);
    clip->m_info = *info;
    // Stored under the path as asked for, since the lookup above uses that text. "ui/click" and
    // "ui/click.wav" therefore get separate entries and clips, even for one file.
    cache.emplace(key, clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int64_t samples, int channels,
                                                   int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    clip->m_info.channels = channels;
    clip->m_info.frequency = frequency;
    clip->m_info.bitsPerSample = 16;
    clip->m_info.samples = samples;
    return clip;
}

void AudioClip::ClearCache() {
    // Drops only the cache's references; clips still held elsewhere stay alive, and the next load
    // of their path makes a new object.
    Cache().clear();
}

double AudioClip::GetPreciseLength() const {
    // Samples are counted per channel, so the channel count plays no part: 66150 samples at 44100
    // give 1.5 seconds. A frequency of 0, as in a clip without figures, gives 0 instead of a
    // division by zero.
    return m_info.frequency > 0 ? static_cast<double>(m_info.samples) / m_info.frequency : 0.0;
}

}  // namespace engine
