// Generates the game's placeholder sprites at build time: reads the art description,
// paints every sprite and writes "<out>/<path>.png" (plus "<path>.sprite.json" with its
// pixels-per-unit, pivot and nine-slice border when the entry gives them).
//   art_generator --description content/art/sprites.json --font <ttf> --out build/<preset>/content
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/PngCodec.h"
#include "tools/art_generator/ArtDescription.h"
#include "tools/art_generator/SpritePainter.h"

namespace {

using engine::Log;

// Builds a JSON object from just the values the entry gives; an entry with none ends up with no
// settings file. The folder of the file has to exist by now, because std::ofstream creates files
// but no folders.
bool WriteSettings(const art::SpriteEntry& entry, const std::filesystem::path& file) {
    nlohmann::json settings = nlohmann::json::object();
    if (entry.pixelsPerUnit) settings["pixelsPerUnit"] = *entry.pixelsPerUnit;
    // A braced pair of numbers becomes a JSON array: a pivot of 0.5 and 0.25 is stored as [0.5,
    // 0.25].
    if (entry.pivot) settings["pivot"] = {entry.pivot->x, entry.pivot->y};
    if (entry.border)
        settings["border"] = {entry.border->x, entry.border->y, entry.border->z, entry.border->w};
    std::error_code ec;
    if (settings.empty()) {
        std::filesystem::remove(file, ec);  // an entry that lost its settings must not keep stale ones
        return true;
    }
    std::ofstream out(file, std::ios::trunc);
    out << settings.dump(2) << "\n";
    // Testing after the write also catches a file that did not open, since the stream then stays
    // in its failed state.
    if (!out) {
        Log::Error("Art: cannot write \"{}\"", file.string());
        return false;
    }
    return true;
}

int Usage() {
    Log::Error("usage: art_generator --description <sprites.json> --font <font.ttf> --out <content folder>");
    return 2;
}

int Run(int argc, char** argv) {
    std::filesystem::path description, fontFile, out;
    // Steps over name and value pairs; a repeated option keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--description") {
            description = argv[i + 1];
        } else if (option == "--font") {
            fontFile = argv[i + 1];
        } else if (option == "--out") {
            out = argv[i + 1];
        } else {
            return Usage();
        }
    }
    // The program name counts too, so complete pairs make argc odd. With "--out x --font" argc is
    // 4: the loop ends before the lone --font, and the even count refuses it here. The font may be
    // left out.
    if (description.empty() || out.empty() || argc % 2 == 0) return Usage();

    std::ifstream in(description);
    if (!in) {
        Log::Error("Art: cannot read \"{}\"", description.string());
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto entries = art::ParseArtDescription(text);
    if (!entries) {
        Log::Error("Art: \"{}\" has errors; no sprites written", description.string());
        return 1;
    }
    std::shared_ptr<engine::Font> font = fontFile.empty() ? nullptr : engine::Font::LoadFile(fontFile);

    int failures = 0;
    // A failed sprite does not stop the others. Image and settings count separately, so one entry
    // can add two failures, and a single failure is enough for exit code 1.
    for (const art::SpriteEntry& entry : *entries) {
        const engine::Image image = art::PaintSprite(entry, font.get());
        const std::filesystem::path png = out / (entry.path + ".png");
        if (!engine::PngCodec::Save(image, png)) ++failures;
        if (!WriteSettings(entry, out / (entry.path + ".sprite.json"))) ++failures;
    }
    if (failures > 0) return 1;
    Log::Info("Art: {} sprites written to \"{}\"", entries->size(), out.string());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // An exception leaving main would end in std::terminate; caught here, it is logged and gives
    // exit code 1. Files written before it stay on disk.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        Log::Error("Art: stopped: {}", error.what());
        return 1;
    }
}
