// The argument tables of the bridge's log calls: a key-to-value table (converted to an
// Android bundle) and a text-to-text map (converted to a Java hash map; a value may be null).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/HostValue.h"

using Hashtable = std::vector<std::pair<std::string, platform::HostValue>>;
using TextDictionary = std::vector<std::pair<std::string, std::optional<std::string>>>;
