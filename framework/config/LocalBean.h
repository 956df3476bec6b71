// Base of every configuration row: decodes one row of a big-endian table file.
// A row starts with an int16 length (kept, never used to skip), then its fields in the
// column order of the row type, back to back. Texts are an int16 length that counts its
// own two bytes followed by UTF-8. Reading past the end throws std::out_of_range, which
// the table loader (LocalModel) catches; a bad text is logged and reads as empty.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/config/BeanBuilder.h"

class LocalBean : public BeanBuilder {
public:
    // Ticks of 100 ns from 0001-01-01 to 1970-01-01, and ticks per millisecond.
    static constexpr int64_t t19700101 = 621355968000000000LL;
    static constexpr int32_t time_factor = 10000;
    static constexpr std::string_view encoding = "UTF-8";

    ~LocalBean() override = default;

    // Reads this row from `raws` at `startPos`: the length field, then readImpl. Returns
    // the cursor after the row, or -1 when readImpl reports failure. Out-of-range reads
    // throw std::out_of_range to the caller. `raws` is only looked at during the call.
    int32_t readFromBytes(std::span<const uint8_t> raws, int32_t startPos);

    [[nodiscard]] int32_t getLength() const { return messageLength; }
    [[nodiscard]] static std::string toCommonString(std::string key) { return key; }

protected:
    // Reads every column once, in column order; true on success.
    virtual bool readImpl() = 0;

    int16_t readShort();
    int32_t readInt();
    int64_t readLong();
    float readFloat();
    double readDouble();
    // An int16 that is true exactly when it equals 1.
    bool readBool();
    // An int64 of milliseconds since 1970-01-01, returned as ticks of 100 ns since
    // 0001-01-01 (no time-zone conversion).
    int64_t readDate();
    // Length-prefixed UTF-8; a length below 2 or bytes past the end log
    // "get string ecode error ..." at information level and give the empty text.
    std::string readLocalString();
    std::string readCommonString() { return readLocalString(); }
    // Copies n bytes at the cursor, advancing after each; a byte past the end throws and
    // leaves the cursor at the end of the data. n below 1 copies nothing.
    void readBytes(uint8_t* datas, int32_t n);

    // The reader of a column's encoding, chosen by the column's type (see LocalRow.h).
    void readColumn(int32_t& value) { value = readInt(); }
    void readColumn(float& value) { value = readFloat(); }
    void readColumn(std::string& value) { value = readLocalString(); }

    int16_t messageLength = 0;
    int32_t position = 0;
    std::span<const uint8_t> raws;

private:
    uint64_t ReadBigEndian(int byteCount);
};
