// The library namespace's ad logs, with the facade's ad-log arguments and empty bodies.
#pragma once

#include <string>

#include "services/sdk/VostrandEnums.h"

namespace Library {

// Shares its name with the global VostrandSDK facade; code inside namespace Library that writes
// the bare name reaches this class, whose calls send nothing.
class VostrandSDK {
public:
    // The casts to void mark the parameters as deliberately unused, which keeps compilers from
    // warning about them.
    static void LogAdvReady(const std::string& trigger, ADVType advType, bool isReady) {
        (void)trigger, (void)advType, (void)isReady;
    }
    static void LogAdvOpen(const std::string& trigger, ADVType advType) { (void)trigger, (void)advType; }
    static void LogAdvContentShow(const std::string& trigger, ADVType advType) {
        (void)trigger, (void)advType;
    }
    static void LogAdvContentClick(const std::string& trigger, ADVType advType) {
        (void)trigger, (void)advType;
    }
    static void LogAdvClose(const std::string& trigger, ADVType advType) { (void)trigger, (void)advType; }
    static void LogAdvRewarded(const std::string& trigger) { (void)trigger; }
};

}  // namespace Library
