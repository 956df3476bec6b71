// sound_generator <sounds.json> <output folder>: synthesises every sound of the
// description as <output folder>/<name>.wav (the game's placeholder sounds).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/sound_generator/SoundDescription.h"
#include "tools/sound_generator/SoundSynth.h"

// Reads the description, parses it whole, then renders, encodes and writes the sounds one by one
// in list order. Nothing is written unless the entire description parses. The first file that
// cannot be written ends the run, and the files before it stay. The exit code is 2 for wrong
// usage, 1 for a failure and 0 for success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_generator <sounds.json> <output folder>\n");
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::fprintf(stderr, "sound_generator: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    // An empty file gives empty text, which is not valid JSON, so it is reported by the parse
    // below.
    text << input.rdbuf();
    std::string error;
    const auto book = sound::ParseSoundBook(text.str(), error);
    if (!book) {
        std::fprintf(stderr, "sound_generator: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    for (const sound::SoundDescription& spec : book->sounds) {
        const auto samples = sound::Render(spec, book->sampleRate);
        // The name holds no dot or separator after parsing, so the file lands directly in
        // `folder`. Two sounds with the same name share one file, and the later one replaces the
        // earlier.
        const auto file = folder / (spec.name + ".wav");
        if (!sound::WriteFile(file, sound::EncodeWav(samples, book->sampleRate))) {
            std::fprintf(stderr, "sound_generator: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
