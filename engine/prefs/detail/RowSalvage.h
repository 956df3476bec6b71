// Reading every row that can still be read out of a damaged store file, before it is set
// aside: the rows before the first unreadable page (reading forward) and after the last
// one (reading backward), each kept only when its checksum holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/detail/PrefsValue.h"

struct sqlite3;

namespace engine::detail {

struct SalvagedRows {
    std::vector<std::pair<std::string, PrefsValue>> rows;
    int64_t damaged = 0;  // rows read whose checksum, key or value did not hold
    // Rows the table counts but no scan reached; empty when even counting failed.
    std::optional<int64_t> unreached = 0;

    // "3 lost", or "at least 3 lost" when the table could not be counted.
    [[nodiscard]] std::string LostText() const;
    [[nodiscard]] bool LostAny() const { return damaged > 0 || !unreached || *unreached > 0; }
};

// Never fails: a file with no readable table gives no rows. Stores written before rows
// carried a checksum give every readable row.
[[nodiscard]] SalvagedRows SalvageRows(sqlite3* db);

}  // namespace engine::detail
