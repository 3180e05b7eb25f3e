#pragma once
// Every letter of Windows-1252 that has a capital and a small form, as UTF-8:
// ASCII, Latin-1 and the four outside Latin-1 (Š Œ Ž Ÿ).
#include <string>
#include <string_view>
#include <vector>

struct CasedLetter {
  std::string capital;
  std::string small;
};

// Letters of Windows-1252 that have one case only; they never change.
inline constexpr std::string_view kUncasedLetters[] = {"ß", "µ", "ƒ", "ª", "º"};

inline std::vector<CasedLetter> CasedLetters() {
  std::vector<CasedLetter> letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters.push_back({std::string(1, c), std::string(1, static_cast<char>(c + 32))});
  // Two bytes a letter in UTF-8, in the same order on both lines.
  const std::string_view capitals = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŠŒŽŸ";
  const std::string_view smalls = "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþšœžÿ";
  for (std::size_t i = 0; i + 1 < capitals.size(); i += 2)
    letters.push_back({std::string(capitals.substr(i, 2)), std::string(smalls.substr(i, 2))});
  return letters;
}
