#pragma once
// Money: coin types of the configuration and the purses made of them. All
// amounts are in base units (the cheapest coin is worth 1); change is always
// made from the configuration's coin types.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

// A coin type and a number of such coins. Empty texts mean "none".
class RGCoin {
 public:
  RGCoin() = default;
  RGCoin(int count, std::string_view name, int unitValue);
  // A copy holds the other's shown names: a nameless coin's copy carries its
  // default name, and the plural becomes the other's plural name.
  RGCoin(const RGCoin& other);
  RGCoin& operator=(const RGCoin& other);
  RGCoin(RGCoin&&) noexcept = default;
  RGCoin& operator=(RGCoin&&) noexcept = default;

  void SetName(std::string_view text) { Name = text; }
  void SetAbbreviation(std::string_view text) { Abbreviation = text; }
  void SetDescription(std::string_view text) { Description = text; }
  // An empty text makes the plural the name followed by "s".
  void SetPlural(std::string_view text);

  // The name, else the default name by worth; never empty.
  std::string GetName() const;
  const std::string& GetAbbreviation() const { return Abbreviation; }
  const std::string& GetDescription() const { return Description; }
  std::string GetPluralName() const;
  std::string GetCountName() const;
  // First character of the name and of its second word ("Gold Piece" gives "GP");
  // a one-word name gives its first character alone.
  void MakeDefaultAbbreviation();

  // "<count> <name>", with " (worth ...)" of the coins' value in abbreviations.
  std::string Format(bool withWorth) const;
  void FormatWorth(std::string& out) const;
  void AppendRtfLine(std::string& buffer) const;
  void SubtractValue(int amount);
  // Worth of the stack, UnitValue times Count, without overflow.
  std::int64_t Worth() const { return static_cast<std::int64_t>(UnitValue) * Count; }

  // The "<coin>" block; Read starts after the "<coin>" line.
  void Write(std::ostream& out) const;
  void Read(platform::TaggedReader& in);

  int UnitValue = 1;
  int Count = 0;
  bool IsDefault = false;
  bool Combine = true;
  std::string Name;
  std::string Description;
  std::string Abbreviation;
  std::string Plural;
};

// A purse or a list of coin types, kept in ascending order of worth.
class RGCoins {
 public:
  RGCoin* FindByName(std::string_view name);
  const RGCoin* FindByName(std::string_view name) const;
  const RGCoin* FindByValue(int unitValue) const;
  // Maps a displayed line (RGCoin::Format with worth) back to its coin.
  const RGCoin* FindByText(std::string_view text) const;
  const RGCoin* FindLargestDivisor(int amount) const;
  // The coin type to use next when change is made for the amount.
  const RGCoin* FindChangeCoin(int amount) const;

  // Sum of the coins' worth, held within the int range.
  int GetTotalValue() const;
  bool CanAfford(int amount) const;
  // Replaces the purse by change for the amount; true when a coin was made.
  bool SetValue(int amount);
  // Adds change for the amount; an amount below 1 is refused.
  bool AddValue(int amount);
  int AddCoins(const RGCoins& other);
  // Takes the amount, smallest coins first, breaking the next coin for change.
  // Refused (false) when the purse is worth less; zero or a negative amount
  // takes nothing (true for zero, false for a negative amount).
  bool Spend(int amount);
  void Consolidate();
  bool SortByValue();

  // The purse from the most valuable coin down ("None" when empty).
  void Format(std::string& out, bool abbreviations) const;
  std::string Format(bool abbreviations) const;
  void AppendRtfLines(std::string& buffer) const;

  // The "<coins>" section; Read starts after the "<coins>" line.
  void Write(std::ostream& out) const;
  void Read(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(RGCoin coin) { Items.push_back(std::move(coin)); }
  void Clear() { Items.clear(); }
  RGCoin& operator[](std::size_t i) { return Items[i]; }
  const RGCoin& operator[](std::size_t i) const { return Items[i]; }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGCoin> Items;
};
