// The description of the game's placeholder sounds (content/sound/sounds.json): each
// sound is a set of layers (tones and noise with a pitch sweep and an envelope) and of
// voices (note sequences at a tempo). Music loops: its length is its bars, and note tails
// wrap round to the start so the loop has no seam.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

enum class Wave { Sine, Square, Triangle, Saw, Noise, Kick };

struct Envelope {
    float attack = 0.005f;  // seconds from silence to full
    float decay = 0.0f;     // exponential fall per second after the attack (0 holds)
    float release = 0.03f;  // seconds of fade after the end
};

struct Layer {
    Wave wave = Wave::Sine;
    float start = 0.0f;   // seconds
    float length = 0.1f;  // seconds
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;  // 0 keeps the frequency; otherwise an exponential sweep
    float volume = 0.5f;
    float lowpass = 0.0f;  // Hz; 0 leaves the wave unfiltered
    Envelope envelope;
};

struct Note {
    float frequency = 0.0f;  // 0 is a rest
    float beats = 1.0f;
};

struct Voice {
    Wave wave = Wave::Square;
    float volume = 0.2f;
    float lowpass = 0.0f;
    Envelope envelope;
    std::vector<Note> notes;
};

struct SoundDescription {
    std::string name;
    bool loop = false;
    float tempo = 120.0f;   // beats per minute of the voices
    float duration = 0.0f;  // seconds; 0 measures the layers and voices
    float volume = 1.0f;
    std::vector<Layer> layers;
    std::vector<Voice> voices;
};

struct SoundBook {
    int sampleRate = 22050;
    std::vector<SoundDescription> sounds;
};

// Null with `error` set when the text is not a valid description.
[[nodiscard]] std::optional<SoundBook> ParseSoundBook(std::string_view text, std::string& error);
// "A4" is 440 Hz; "C#5", "Eb3"; "R" is a rest (0). Null for anything else.
[[nodiscard]] std::optional<float> NoteFrequency(std::string_view name);

}  // namespace sound
