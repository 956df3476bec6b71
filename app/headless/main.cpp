// Entry of the headless runner: parses the options, runs, prints the summary.
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(HeadlessUsage(), stdout);
            return 0;
        }
    }
    std::string error;
    auto options = ParseHeadlessOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "volley_knight_headless: %s\n%s", error.c_str(), HeadlessUsage());
        return 2;
    }
    const HeadlessSummary summary = RunHeadless(*options);
    std::printf("%s\n", summary.ToJson().dump().c_str());
    return summary.started ? 0 : 1;
}
