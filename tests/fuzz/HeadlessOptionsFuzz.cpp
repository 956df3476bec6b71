// The headless runner's command line: arguments separated by newlines.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "app/headless/HeadlessOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string_view text = fuzzing::AsText(data, size);
    // Empty arguments in the middle are kept but a trailing newline adds none: "a\n\nb" gives "a",
    // "" and "b", while "a\n" gives only "a".
    while (!text.empty()) {
        const size_t end = text.find('\n');
        args.emplace_back(text.substr(0, end));
        // Without a newline the substr above has already taken the whole rest, and end + 1 would
        // wrap to 0 and loop forever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    std::string error;
    const auto options = ParseHeadlessOptions(args, error);
    if (!options) {
        fuzzing::Require(!error.empty(), "a refusal says why");
        return 0;
    }
    fuzzing::Require(options->screenWidth >= 1 && options->screenWidth <= kMaxScreenSide,
                     "screen width bounded");
    fuzzing::Require(options->screenHeight >= 1 && options->screenHeight <= kMaxScreenSide,
                     "screen height bounded");
    fuzzing::Require(options->frames >= 0, "frames not negative");
    // The answers are dropped; the calls only have to cope with whatever options were accepted.
    for (int frame = 1; frame <= 3; ++frame) (void)IsScreenshotFrame(*options, frame);
    return 0;
}
