// The interface languages, stored as integers in the plain preference "CurrentLanguage".
// A stored value outside the list reads the English texts.
#pragma once

enum class LanguageType : int {
    ENGLISH = 0,
    ITALIAN = 1,
    SPANISH = 2,
    ARABIC = 3,
    PORTUGUESE = 4,
    CHINESE = 5,
    GERMAN = 6,
    RUSSIAN = 7,
    JAPANESE = 8,
    KOREAN = 9,
    FRENCH = 10,
    TRADITIONALCHINESE = 11,
    Turkish = 12,
    Hindi = 13,
};
