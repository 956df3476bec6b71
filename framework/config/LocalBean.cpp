// Big-endian field decoding of configuration rows.
#include "framework/config/LocalBean.h"

#include <bit>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"

using namespace engine;

// Turns the bytes of a row into fields through one shared cursor. readFromBytes sets `raws` and
// `position`, the derived readImpl calls the typed readers, and each reader moves the cursor past
// what it consumed. The readers work only during that call, because `raws` is empty outside it.
int32_t LocalBean::readFromBytes(std::span<const uint8_t> bytes, int32_t startPos) {
    raws = bytes;
    position = startPos;
    // The destructor also runs when readImpl throws, so no exit leaves a span to freed bytes.
    struct ClearRaws {
        std::span<const uint8_t>& target;
        ~ClearRaws() { target = {}; }
    } clearOnExit{raws};  // the file's bytes are not kept by the row
    messageLength = readShort();
    if (!readImpl()) return -1;
    return position;
}

uint64_t LocalBean::ReadBigEndian(int byteCount) {
    const size_t size = raws.size();
    if (position < 0 || static_cast<size_t>(position) + static_cast<size_t>(byteCount) > size) {
        const size_t start = position < 0 ? 0 : static_cast<size_t>(position);
        // A text column swallows the exception, so later columns must find nothing left: further
        // texts come out empty and the next number throws.
        position = static_cast<int32_t>(size);
        throw std::out_of_range(fmt::format("Index was outside the bounds of the array: {} bytes at {} of {}",
                                            byteCount, start, size));
    }
    uint64_t value = 0;
    const uint8_t* data = raws.data() + position;
    // The most significant byte comes first: 00 00 01 2C becomes 1, then (1 << 8) | 0x2C = 300.
    for (int i = 0; i < byteCount; ++i) value = (value << 8) | data[i];
    position += byteCount;
    return value;
}

int16_t LocalBean::readShort() {
    // Going through uint16_t keeps the sign pattern: FF FE is 65534, then -2.
    return static_cast<int16_t>(static_cast<uint16_t>(ReadBigEndian(2)));
}

int32_t LocalBean::readInt() {
    return static_cast<int32_t>(static_cast<uint32_t>(ReadBigEndian(4)));
}

int64_t LocalBean::readLong() {
    return static_cast<int64_t>(ReadBigEndian(8));
}

float LocalBean::readFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadBigEndian(4)));
}

double LocalBean::readDouble() {
    return std::bit_cast<double>(ReadBigEndian(8));
}

bool LocalBean::readBool() {
    return readShort() == 1;
}

int64_t LocalBean::readDate() {
    // Unsigned arithmetic: a corrupt value must wrap, not overflow.
    const auto millis = static_cast<uint64_t>(readLong());
    // For 1000 ms this adds 10,000,000 ticks, giving 621355968010000000.
    return static_cast<int64_t>(static_cast<uint64_t>(t19700101) +
                                millis * static_cast<uint64_t>(time_factor));
}

std::string LocalBean::readLocalString() {
    try {
        const int32_t length = readShort();
        // A stored length of 7 means 5 text bytes; a length of 2 is a valid empty text and logs
        // nothing.
        const int32_t n = length - 2;
        if (n < 0) throw std::out_of_range(fmt::format("text length {} is below 2", length));
        if (static_cast<size_t>(position) + static_cast<size_t>(n) > raws.size()) {
            const int32_t start = position;
            position = static_cast<int32_t>(raws.size());
            throw std::out_of_range(
                fmt::format("text of {} bytes at {} runs past the end ({} bytes)", n, start, raws.size()));
        }
        std::string text(reinterpret_cast<const char*>(raws.data()) + position, static_cast<size_t>(n));
        position += n;
        return text;
    } catch (const std::out_of_range& error) {
        Log::Info("get string ecode error {}", error.what());
        return {};
    }
}

void LocalBean::readBytes(uint8_t* datas, int32_t n) {
    // Bounds are checked byte by byte, so `datas` keeps the first i bytes when the read throws.
    for (int32_t i = 0; i < n; ++i) {
        if (position < 0 || static_cast<size_t>(position) >= raws.size()) {
            position = static_cast<int32_t>(raws.size());
            throw std::out_of_range(fmt::format("byte {} of {} lies past the end of the data", i, n));
        }
        datas[i] = raws[static_cast<size_t>(position)];
        ++position;
    }
}
