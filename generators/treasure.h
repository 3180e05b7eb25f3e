#pragma once
// The treasure of an encounter or a dungeon room: coins, gems, art objects and
// items rolled by treasure level and scaled by three factors. Every value is in
// copper pieces; a gem or art object is one coin entry worth its value.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "generators/magic_items.h"
#include "platform/tagged_reader.h"
#include "rules/coins.h"

// Coins factor: 0 "None", 1 "1/10th", 2 "1/2", 3 "Standard", 4 "Double", 5 "Triple".
// Goods and items factor: 0 "None", 1 "25%", 2 "50%", 3 "75%", 4 "Standard",
// 5 "Double", 6 "Triple".
inline constexpr int kStandardCoinsFactor = 3;
inline constexpr int kStandardGoodsFactor = 4;

class RGTreasure {
 public:
  explicit RGTreasure(int level = 0) : level(level) {}

  void SetCoins(bool on, int factor) { rollCoins = on, coinsFactor = factor; }
  void SetGoods(bool on, int factor) { rollGoods = on, goodsFactor = factor; }
  void SetItems(bool on, int factor) { rollItems = on, itemsFactor = factor; }

  // Rolls the treasure. A level above 0 replaces the stored one; `fresh` empties
  // the purses and items first and is also what lets items be rolled.
  void Generate(int level, bool fresh, bool withCoins, bool withGoods);

  // One roll of each table at a level (0 and levels past the table use its last row).
  void RollCoins(int level);
  void RollGoods(int level);
  void RollItems(int level);

  // The worth of the four purses and the cost of every item, in copper pieces.
  int TotalValue() const;
  // The treasure's RTF lines (the caller frames them); empty for a worthless treasure.
  std::string WriteRtf() const;
  // What is added by hand: a roll of coins, of goods, or of either chosen by a d2.
  enum class MundaneRoll { Random, Coins, Goods };
  // One more roll of that kind is added to the purses; nothing is emptied.
  void AddMundaneRoll(MundaneRoll kind);
  // The shown text (with its worth) of every entry of the coins, gems, artwork
  // and mundane purses, in that order.
  std::vector<std::string> PurseLines() const;
  // Removes the first purse entry whose shown text (with its worth) equals `text`,
  // ignoring case; false when none does.
  bool RemoveCoinByText(std::string_view text);

  // The "<treasure>" block; the reader starts after the "<treasure>" line.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  int level = 0;
  int findDc = 0;
  bool rollCoins = true;
  bool rollGoods = true;
  bool rollItems = true;
  int coinsFactor = kStandardCoinsFactor;
  int goodsFactor = kStandardGoodsFactor;
  int itemsFactor = kStandardGoodsFactor;
  bool levelFixed = false;  // set by hand; a room's level change leaves it alone (not stored)
  RGMagicItems items;
  RGCoins coins;    // "Coins"
  RGCoins gems;     // "Gems": one entry per gem
  RGCoins artwork;  // "Artwork": one entry per art object
  RGCoins mundane;  // "Mundane": filled only by editing or from files
  bool generated = false;

 private:
  // Mundane items, each tried again when its roll fails, up to kMundaneFailures.
  void AddMundaneItems(std::int64_t count);
  // Random magic items of a grade (0 minor, 1 medium, 2 major), each listed whatever it became.
  void AddRandomItems(int grade, std::int64_t count);
};

// The worth in gold pieces of one random gem or art object.
int RollGemValue();
int RollArtValue();

// Mundane items given up after this many failed rolls in one item roll.
inline constexpr int kMundaneFailures = 10;
