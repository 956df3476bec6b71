// Number texts of the preference stores: invariant whatever the process locale, so that
// the same value is written as the same text on every device and always reads back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class PrefsText {
public:
    [[nodiscard]] static std::string FormatInt(int value);        // "-7"
    [[nodiscard]] static std::string FormatFloat(float value);    // general form, 7 significant digits
    [[nodiscard]] static std::string FormatDouble(double value);  // shortest text that reads back exactly

    // Whole texts only, surrounding blanks and a leading "+" allowed; empty when the text
    // is not a number of that kind (or out of its range).
    [[nodiscard]] static std::optional<int> ParseInt(std::string_view text);
    [[nodiscard]] static std::optional<float> ParseFloat(std::string_view text);
    [[nodiscard]] static std::optional<double> ParseDouble(std::string_view text);
};
