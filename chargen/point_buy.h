#pragma once
// The point-buy table: what each ability score costs in points of one custom point.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class PointCharacter;
class RGCustomPoint;

struct RGPointBuy {
  void WriteText(std::ostream& out) const;
  // Reads the number line and the closing line after "<point buy>".
  void ReadText(platform::TaggedReader& in);
  bool operator==(const RGPointBuy&) const = default;

  int Score = 0;
  int Cost = 0;
};

class RGPointBuyTable {
 public:
  RGPointBuyTable() = default;

  // Replaces the cost of the score's row, or inserts a row before the first higher score.
  void SetCost(int cost, int score);
  // The cost of the first row of exactly that score; 0 when there is none.
  int GetCost(int score) const;
  // The cost of the character's scores (as rolled or bought, the levels' increases
  // left out) over every ability of the configuration.
  int TotalCost(PointCharacter& character) const;
  // The custom point that pays for the scores; null for "None" or an unknown name.
  const RGCustomPoint* FindCustomPoint() const;
  bool IsPointActivated() const;
  // True when the table's custom point name is that name (ignoring case).
  bool NamesPoint(std::string_view pointName) const;

  void WriteText(std::ostream& out) const;
  // Reads the block after "<point buy table>".
  void ReadText(platform::TaggedReader& in);

  void Clear();

  std::vector<RGPointBuy> Rows;
  std::string PointName = "None";
};
