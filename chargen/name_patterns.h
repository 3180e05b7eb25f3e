#pragma once
// Names made from patterns: the expansion of a race's name patterns and the
// built-in name maker for callers without a race at hand.
//
// Pattern marks: "!" a consonant, "*" a vowel, "&" a double vowel, "^" a double
// consonant (an opening one as the pattern's first character, an inner one
// elsewhere), "@" flips the capital; every other character stands for itself.
// The capital is on at the start and goes off after the first written character.
#include <array>
#include <string>
#include <string_view>

namespace name_patterns {

// Letters repeat to weight them.
inline constexpr std::string_view kVowelLetters = "aaaeeeeeiiiooouuyy";
inline constexpr std::string_view kConsonantLetters = "bbcccdddffgghhhjjkkkllllmmmmnnnppprrsstttttvvwxz";
inline constexpr std::array<std::string_view, 17> kDoubleVowels = {
    "ai", "ai", "ie", "ie", "ie", "ei", "ei", "ay", "io", "io", "oi", "oy", "oi", "aa", "ia", "ia", "ia"};
inline constexpr std::array<std::string_view, 15> kOpeningDoubleConsonants = {
    "pr", "ch", "pl", "dr", "sh", "wh", "th", "th", "sh", "cr", "kr", "pr", "lh", "th", "th"};
inline constexpr std::array<std::string_view, 17> kInnerDoubleConsonants = {
    "rk", "ck", "ch", "nd", "rd", "rm", "rn", "ln", "lm", "th", "th", "sh", "nt", "mt", "gs", "ng", "ng"};

inline constexpr std::array<std::string_view, 16> kBuiltinPatterns = {
    "!**!", "!*!!", "!*!*!", "!r*!", "!*r!*!", "!*!*", "!**!*", "@!*!'@!*!*!",
    "@al'@!**!", "Th*!*", "Th*!*!", "Ch*r!", "Th*!", "Gr*!", "Gr**!", "Gr*k"};

// The buffer callers fill before MakeBuiltinName; it bounds a name to 21 characters.
inline constexpr std::string_view kBuiltinNameBuffer = "AAABBBCCCDDDEEEFFFGGG";

}  // namespace name_patterns

// The pattern a race without patterns of a gender falls back to.
inline constexpr std::string_view kDefaultNamePattern = "!*!*";

// A name from the pattern: at most two characters per pattern character.
std::string ExpandNamePattern(std::string_view pattern);

// A name from one of the sixteen built-in patterns. The name replaces the
// buffer's text and is never longer than that text was, so a caller bounds the
// name by what it fills the buffer with (kBuiltinNameBuffer). The built-in
// maker never draws the last vowel "y" or the consonant "z".
void MakeBuiltinName(std::string& buffer);
