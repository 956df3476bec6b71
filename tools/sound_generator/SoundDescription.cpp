// Reading the sound descriptions. Note sequences are written "C4:1 E4:0.5 R:0.5 | G4:2",
// a pitch (or R for a rest) and its length in beats; "|" marks bars and is skipped.
#include "tools/sound_generator/SoundDescription.h"

#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sound {

namespace {

using nlohmann::json;

// Turns the JSON text of a sound book into checked structs. ParseSoundBook walks the document from
// top to bottom; the small readers above it fill one field or group each, and NoteFrequency turns
// a pitch name into hertz. Optional numbers fall back to the defaults of the structs, while bad
// structure, waves, notes or tempo end the whole parse with an empty result. The reason travels
// out through the shared `error` string, which the caller should pass in empty, because the voice
// check tests whether it has been set.
std::optional<Wave> WaveOf(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    if (name == "kick") return Wave::Kick;
    return std::nullopt;
}

// A missing key and a value of another type are treated alike: both give the fallback. So
// "volume": "0.5", a string, reads as the default and raises no error.
float Number(const json& object, const char* key, float fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

// An absent "wave" succeeds and leaves `wave` as the caller set it, so a layer stays Sine and a
// voice stays Square. A value that is present must be a known name; a non-string counts as
// unknown.
bool ReadWave(const json& object, Wave& wave, const std::string& where, std::string& error) {
    const auto found = object.find("wave");
    if (found == object.end()) return true;
    const auto parsed = found->is_string() ? WaveOf(found->get<std::string>()) : std::nullopt;
    if (!parsed) {
        error = where + ": unknown wave (sine, square, triangle, saw, noise, kick)";
        return false;
    }
    wave = *parsed;
    return true;
}

// `envelope` comes in by value holding the defaults, and each key that is present replaces one
// field, so a description may give only "decay" and keep the usual attack and release.
Envelope ReadEnvelope(const json& object, Envelope envelope) {
    envelope.attack = Number(object, "attack", envelope.attack);
    envelope.decay = Number(object, "decay", envelope.decay);
    envelope.release = Number(object, "release", envelope.release);
    return envelope;
}

// Appends to `notes` word by word and stops at the first bad one, so after a false result `notes`
// may hold the words before it. Empty text gives no notes and still succeeds.
bool ReadNotes(const std::string& text, std::vector<Note>& notes, const std::string& where,
               std::string& error) {
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // Words are split at whitespace, so a bar mark is recognised only when it stands alone;
        // "C4:1|" would reach the number reader as "1|".
        if (word == "|") continue;
        const size_t colon = word.find(':');
        // Without a colon, `colon` is npos and substr takes the whole word, so "C4" is a valid
        // note that keeps the default of one beat.
        const auto frequency = NoteFrequency(std::string_view(word).substr(0, colon));
        float beats = 1.0f;
        if (colon != std::string::npos) {
            try {
                beats = std::stof(word.substr(colon + 1));
            } catch (const std::exception&) {
                // std::stof throws on text such as "C4:" or "C4:x"; the negative length sends
                // these to the same error as a zero or negative length.
                beats = -1.0f;
            }
        }
        if (!frequency || beats <= 0.0f) {
            error = fmt::format("{}: bad note '{}' (write pitch:beats, as C4:1 or R:0.5)", where, word);
            return false;
        }
        notes.push_back({*frequency, beats});
    }
    return true;
}

}  // namespace

// Takes exactly a capital letter A to G, an optional # or b, and one octave digit 0 to 8. The rest
// returns 0 rather than null, so callers can tell silence from a bad name.
std::optional<float> NoteFrequency(std::string_view name) {
    if (name == "R") return 0.0f;
    if (name.size() < 2) return std::nullopt;
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    // May leave 0 to 11 after the accidental, and that is fine: Cb4 becomes -1, which the sum
    // below turns into the pitch of B3.
    int semitone = kSemitones[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // The length test comes first, so name[at] is read only when exactly one character is left.
    // "C#" fails here, as no octave follows, and so does "C10".
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
    const int octave = name[at] - '0';
    // Counts semitones from A4, which is 9 above the C that begins its octave. C#5 gives (5 - 4) *
    // 12 + 1 - 9 = 4, so 440 * 2^(4/12), about 554.4 Hz; C4 gives -9, about 261.6 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

std::optional<SoundBook> ParseSoundBook(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next check reports through `error`.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("sounds") ||
        !document["sounds"].is_array()) {
        error = "expected a JSON object with a \"sounds\" list";
        return std::nullopt;
    }
    SoundBook book;
    // The rate is read as a float and cut to a whole number; both limits of the check below are
    // themselves allowed.
    book.sampleRate = static_cast<int>(Number(document, "sampleRate", 22050.0f));
    if (book.sampleRate < 8000 || book.sampleRate > 96000) {
        error = "sampleRate must lie between 8000 and 96000";
        return std::nullopt;
    }
    for (const json& entry : document["sounds"]) {
        SoundDescription spec;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            error = "every sound needs a \"name\"";
            return std::nullopt;
        }
        spec.name = entry["name"].get<std::string>();
        // The name becomes a file name with ".wav" added, so path separators and dots are refused;
        // "ui/click" and "click.wav" both fail.
        if (spec.name.empty() || spec.name.find_first_of("/\\.") != std::string::npos) {
            error = fmt::format("sound name '{}' must be a plain file name", spec.name);
            return std::nullopt;
        }
        spec.loop = entry.value("loop", false);
        spec.tempo = Number(entry, "tempo", spec.tempo);
        spec.duration = Number(entry, "duration", 0.0f);
        spec.volume = Number(entry, "volume", 1.0f);
        // Render divides 60 by the tempo, so zero must not get through, even for a sound that has
        // layers only.
        if (spec.tempo <= 0.0f) {
            error = spec.name + ": tempo must be positive";
            return std::nullopt;
        }
        // A missing "layers" or "voices" counts as an empty list; the check after both loops
        // demands that at least one of them yields something.
        for (const json& item : entry.value("layers", json::array())) {
            Layer layer;
            const std::string where = spec.name + " layer";
            if (!ReadWave(item, layer.wave, where, error)) return std::nullopt;
            layer.start = Number(item, "start", layer.start);
            layer.length = Number(item, "length", layer.length);
            layer.frequency = Number(item, "freq", layer.frequency);
            layer.frequencyEnd = Number(item, "freqEnd", layer.frequencyEnd);
            layer.volume = Number(item, "volume", layer.volume);
            layer.lowpass = Number(item, "lowpass", layer.lowpass);
            layer.envelope = ReadEnvelope(item, layer.envelope);
            spec.layers.push_back(layer);
        }
        for (const json& item : entry.value("voices", json::array())) {
            Voice voice;
            const std::string where = spec.name + " voice";
            if (!ReadWave(item, voice.wave, where, error)) return std::nullopt;
            voice.volume = Number(item, "volume", voice.volume);
            voice.lowpass = Number(item, "lowpass", voice.lowpass);
            voice.envelope = ReadEnvelope(item, voice.envelope);
            if (!item.contains("notes") || !item["notes"].is_string() ||
                !ReadNotes(item["notes"].get<std::string>(), voice.notes, where, error)) {
                // ReadNotes has already written a precise message when a note was bad; only absent
                // or non-string notes leave `error` empty and get this general one.
                if (error.empty()) error = where + ": needs \"notes\"";
                return std::nullopt;
            }
            spec.voices.push_back(std::move(voice));
        }
        if (spec.layers.empty() && spec.voices.empty()) {
            error = spec.name + ": needs layers or voices";
            return std::nullopt;
        }
        book.sounds.push_back(std::move(spec));
    }
    return book;
}

}  // namespace sound
