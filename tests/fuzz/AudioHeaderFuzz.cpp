// WAV and Ogg headers: any bytes give a description or a reason.
#include "FuzzTarget.h"
#include "engine/audio/AudioFileInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    std::string reason;
    std::string warning;
    if (!engine::ReadWavInfo({data, size}, reason, warning))
        fuzzing::Require(!reason.empty(), "a WAV refusal says why");
    reason.clear();
    if (!engine::ReadOggInfo({data, size}, reason))
        fuzzing::Require(!reason.empty(), "an Ogg refusal says why");
    return 0;
}
