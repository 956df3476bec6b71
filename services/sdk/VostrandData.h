// The bridge's settings asset: the application id of a social network's SDK, the
// asset's own path and name, and an asset file extension. Loaded from the resource
// "VostrandData" on the first request; an empty one when the resource is missing.
#pragma once

#include <memory>
#include <string>

class VostrandData {
public:
    std::string socialAppId;
    std::string assetPath;
    std::string assetName;
    std::string assetExtension;

    static VostrandData& Instance();
    // Forgets the loaded asset (tests).
    static void Reset();
};
