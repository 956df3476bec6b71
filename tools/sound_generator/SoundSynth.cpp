// Oscillators, envelopes, a one-pole low-pass, sequencing of notes and the WAV encoder.
#include "tools/sound_generator/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace sound {

namespace {

// Renders a sound description to float samples and encodes them as a WAV file. Render works out
// the length, then AddTone mixes every layer and every sounding note into one shared buffer by
// addition, each sample passing through oscillator, low-pass and envelope in that order. A looping
// sound wraps its tails to the start; a one-shot drops what lies past the end and has its edges
// faded. EncodeWav then clamps and packs the samples, and WriteFile stores the bytes.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kEdgeFade = 0.004f;  // seconds faded at the very start and end against clicks

// A 32-bit xorshift generator with a fixed start value, which makes the noise repeatable. The
// state must never be zero, since the shifts and xors would then give zero for ever; from a
// nonzero state they never reach it.
class Noise {
public:
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Dividing by 2^31 maps the state to 0..2, and subtracting 1 centres it on -1..1.
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t m_state = 0x9E3779B9u;
};

// One sample of the wave at `phase` (cycles, fractional part used).
float Oscillate(Wave wave, float phase, Noise& noise) {
    const float cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
        case Wave::Kick:
            return std::sin(kTwoPi * cycle);
        case Wave::Square:
            return cycle < 0.5f ? 0.8f : -0.8f;
        case Wave::Triangle:
            // Falls from 1 at cycle 0 through 0 at 0.25 to -1 at 0.5, then climbs back to 1.
            return 4.0f * std::abs(cycle - 0.5f) - 1.0f;
        case Wave::Saw:
            return 2.0f * cycle - 1.0f;
        case Wave::Noise:
            return noise.Next();
    }
    return 0.0f;
}

// Gain at `t` seconds into a tone whose body lasts `length`: a linear attack, an exponential
// decay, then a linear release that scales whatever level the first two left. With length 0.1 and
// release 0.03, t = 0.115 is half way through the release and halves the level.
float EnvelopeAt(const Envelope& envelope, float t, float length) {
    if (t < 0.0f) return 0.0f;
    float level = envelope.attack > 0.0f ? std::min(1.0f, t / envelope.attack) : 1.0f;
    if (envelope.decay > 0.0f && t > envelope.attack)
        level *= std::exp(-envelope.decay * (t - envelope.attack));
    if (t > length) {
        const float tail = t - length;
        if (envelope.release <= 0.0f || tail >= envelope.release) return 0.0f;
        level *= 1.0f - tail / envelope.release;
    }
    return level;
}

// Adds one tone of `length` seconds (plus its release) at `start` into `out`; positions
// past the end wrap to the start when `wrap` is set, else they are dropped.
void AddTone(std::vector<float>& out, int sampleRate, bool wrap, Wave wave, float start, float length,
             float frequency, float frequencyEnd, float volume, float lowpass, const Envelope& envelope,
             Noise& noise) {
    const float total = length + envelope.release;
    // Rounded up to cover the partial last sample: 0.1 s plus a 0.03 s release at 22050 Hz is
    // 2866.5, so 2867 samples.
    const auto count = static_cast<size_t>(std::ceil(total * static_cast<float>(sampleRate)));
    const auto first = static_cast<long long>(std::llround(start * static_cast<float>(sampleRate)));
    const float dt = 1.0f / static_cast<float>(sampleRate);
    // The kick drops fast from its frequency to a low thump.
    const float sweepEnd = wave == Wave::Kick && frequencyEnd <= 0.0f ? frequency * 0.3f : frequencyEnd;
    // The share of the distance to the new input that the filter moves per sample. A 1000 Hz
    // cutoff at 22050 Hz gives about 0.25; with no cutoff it is 1, and the input passes unchanged.
    const float smoothing = lowpass > 0.0f ? 1.0f - std::exp(-kTwoPi * lowpass * dt) : 1.0f;
    float phase = 0.0f;
    float filtered = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        float f = frequency;
        if (sweepEnd > 0.0f && length > 0.0f) {
            // Progress stops at 1, so the release keeps the end pitch. A kick finishes its sweep
            // within 0.12 s however long it lasts.
            const float progress =
                std::min(1.0f, t / (wave == Wave::Kick ? std::min(length, 0.12f) : length));
            // Equal times give equal pitch ratios: from 440 to 110 Hz, half way is 440 * 0.25^0.5
            // = 220 Hz.
            f = frequency * std::pow(sweepEnd / frequency, progress);
        }
        // The phase is summed step by step instead of computed as f * t, so a changing frequency
        // bends the wave without jumps.
        phase += f * dt;
        filtered += (Oscillate(wave, phase, noise) - filtered) * smoothing;
        const float value = filtered * volume * EnvelopeAt(envelope, t, length);
        long long at = first + static_cast<long long>(i);
        if (at >= static_cast<long long>(out.size())) {
            // Positions only grow, so a one-shot can stop at the first one past the end. The empty
            // test also keeps the modulo below from dividing by zero.
            if (!wrap || out.empty()) break;
            at %= static_cast<long long>(out.size());
        }
        out[static_cast<size_t>(at)] += value;
    }
}

float VoiceSeconds(const Voice& voice, float secondsPerBeat) {
    float beats = 0.0f;
    for (const Note& note : voice.notes) beats += note.beats;
    return beats * secondsPerBeat;
}

}  // namespace

// Mixes all layers, then all voices, at the given rate. Needs a positive tempo, which
// ParseSoundBook ensures.
std::vector<float> Render(const SoundDescription& spec, int sampleRate) {
    const float secondsPerBeat = 60.0f / spec.tempo;
    float seconds = spec.duration;
    // A given duration wins over the measured one. Otherwise the longest voice or layer decides,
    // with its release counted only for one-shots, because the tails of a loop wrap into its
    // start.
    if (seconds <= 0.0f) {
        for (const Voice& voice : spec.voices) {
            seconds = std::max(
                seconds, VoiceSeconds(voice, secondsPerBeat) + (spec.loop ? 0.0f : voice.envelope.release));
        }
        for (const Layer& layer : spec.layers) {
            seconds =
                std::max(seconds, layer.start + layer.length + (spec.loop ? 0.0f : layer.envelope.release));
        }
    }
    // A loop is exactly its bars long; a one-shot sound keeps its last partial sample.
    const double frames = static_cast<double>(seconds) * sampleRate;
    std::vector<float> out(static_cast<size_t>(spec.loop ? std::llround(frames) : std::ceil(frames)), 0.0f);
    // One generator serves all tones, so each noise tone continues where the last one stopped.
    // Reordering layers or voices changes the rendered noise.
    Noise noise;
    for (const Layer& layer : spec.layers) {
        AddTone(out, sampleRate, spec.loop, layer.wave, layer.start, layer.length, layer.frequency,
                layer.frequencyEnd, layer.volume, layer.lowpass, layer.envelope, noise);
    }
    for (const Voice& voice : spec.voices) {
        float at = 0.0f;
        for (const Note& note : voice.notes) {
            const float length = note.beats * secondsPerBeat;
            // A rest adds nothing to the buffer but still moves `at` forward. A note of 0.5 beats
            // at tempo 120 lasts 0.25 s.
            if (note.frequency > 0.0f) {
                AddTone(out, sampleRate, spec.loop, voice.wave, at, length, note.frequency, 0.0f,
                        voice.volume, voice.lowpass, voice.envelope, noise);
            }
            at += length;
        }
    }
    for (float& sample : out) sample *= spec.volume;
    // Loops skip the fade, which would put a dip at the seam.
    if (!spec.loop) {
        // Half the buffer at most, so the two ramps never overlap in a very short sound. At 22050
        // Hz the fade is 88 samples; if it is 0 the loop does not run and nothing divides by zero.
        const auto fade =
            std::min(out.size() / 2, static_cast<size_t>(kEdgeFade * static_cast<float>(sampleRate)));
        for (size_t i = 0; i < fade; ++i) {
            const float gain = static_cast<float>(i) / static_cast<float>(fade);
            out[i] *= gain;
            out[out.size() - 1 - i] *= gain;
        }
    }
    return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    constexpr size_t kHeaderBytes = 44;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> bytes(kHeaderBytes + dataBytes);
    size_t at = 0;
    // WAV fields are little-endian, so the low byte goes first; the shifts make this independent
    // of the machine's own byte order.
    const auto put16 = [&](uint32_t v) {
        bytes[at++] = static_cast<uint8_t>(v);
        bytes[at++] = static_cast<uint8_t>(v >> 8);
    };
    const auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFFu);
        put16(v >> 16);
    };
    const auto tag = [&](const char* text) {
        for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<uint8_t>(text[i]);
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
    // data.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // integer PCM
    put16(1);  // mono
    put32(static_cast<uint32_t>(sampleRate));
    // Bytes per second, then below it bytes per frame and bits per sample. All three follow from
    // mono 16-bit samples and must change together with the format.
    put32(static_cast<uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (const float sample : samples) {
        // Tones are summed without a limit, so a mix can pass 1. Clamping first turns 1.3 into
        // 32767; unclamped, it would not fit an int16.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        put16(static_cast<uint16_t>(value));
    }
    return bytes;
}

bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the stream fails to open
    // and the result is false.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(stream);
}

}  // namespace sound
