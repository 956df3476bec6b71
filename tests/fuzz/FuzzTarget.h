// The one entry point every fuzz target defines. Built two ways: linked with libFuzzer
// (clang, the fuzzing build) it is called with generated inputs; linked with
// ReplayMain.cpp (the project's compiler, a ctest entry) it is called once per file of
// the seed corpus and of the kept regressions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzzing {

// A broken promise of the code under test: aborts, so both drivers report the input.
[[noreturn]] void Fail(std::string_view what);
inline void Require(bool held, std::string_view what) {
    if (!held) Fail(what);
}

// Turns the engine log off (the targets feed it bad input on purpose) once per process.
void QuietLog();

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
