/*
 * Tests single coins and purses of coins against four configured coin types. A coin with no name
 * or plural borrows them from the configured type of the same worth. A purse can make change for
 * an amount, spend by taking small coins first and breaking larger ones, add coins or value, and
 * consolidate. It can also format itself with full or short names, find coin types by name, worth
 * or divisor, and sort stably. Totals and spending are clamped to the int range, and coins and
 * purses are written and read as tagged text with a capped description.
 */
#include "rules/coins.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

namespace {

// The plural is cleared so the plural name falls back; the count starts at 0.
RGCoin CoinType(const char* name, int value, const char* abbreviation, bool isDefault = false) {
  RGCoin coin(0, name, value);
  coin.SetAbbreviation(abbreviation);
  coin.SetPlural("");
  coin.IsDefault = isDefault;
  return coin;
}

// value is the worth of one coin in copper units; count is how many.
struct Stack {
  int value;
  int count;
};

}  // namespace

// The usual coin types: copper 1, silver 10, gold 100 (the default coin), platinum 1000.
class CoinsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    RGCoins& types = gConfigData->Coins;
    // Adding order sets the indices the lookups check: 0 copper, 1 silver, 2 gold, 3 platinum.
    types.Add(CoinType("Copper Piece", 1, "CP"));
    types.Add(CoinType("Silver Piece", 10, "SP"));
    types.Add(CoinType("Gold Piece", 100, "GP", true));
    types.Add(CoinType("Platinum Piece", 1000, "PP"));
  }

  // A purse of coins of the configured types.
  static RGCoins Purse(std::initializer_list<Stack> stacks) {
    RGCoins purse;
    for (const Stack& s : stacks) {
      RGCoin coin(*gConfigData->Coins.FindByValue(s.value));
      coin.Count = s.count;
      purse.Add(coin);
    }
    purse.SortByValue();
    return purse;
  }

  // Lists (worth, count) pairs in purse order for comparison.
  static std::vector<std::pair<int, int>> Stacks(const RGCoins& purse) {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : purse) out.emplace_back(c.UnitValue, c.Count);
    return out;
  }
};

TEST_F(CoinsTest, NamesFallBackToTheDefaultsByWorth) {
  struct Case {
    int value;
    const char* name;
  };
  for (const Case& c : {Case{1, "Copper Piece"}, Case{10, "Silver Piece"}, Case{100, "Gold Piece"},
                        Case{1000, "Platinum Piece"}, Case{7, "coin"}}) {
    // An unnamed coin takes the name of the configured type of equal worth; worth 7 matches none
    // and gets "coin".
    RGCoin coin(2, "", c.value);
    EXPECT_EQ(coin.GetName(), c.name) << c.value;
    EXPECT_EQ(coin.GetPluralName(), c.name) << "without a plural the singular serves";
  }

  RGCoin gold(1, "Gold Piece", 100);
  gold.SetPlural("");
  // This named coin with no plural yields "Gold Pieces", whereas an unnamed coin's plural is its
  // singular.
  EXPECT_EQ(gold.GetPluralName(), "Gold Pieces");
  // A count of 1 uses the singular name, and a count of 0 uses the plural.
  EXPECT_EQ(gold.GetCountName(), "Gold Piece");
  gold.Count = 0;
  EXPECT_EQ(gold.GetCountName(), "Gold Pieces");

  // A copy carries the shown names of the original.
  RGCoin nameless(3, "", 10);
  RGCoin copy(nameless);
  // The copy stores the borrowed name and plural in its own fields.
  EXPECT_EQ(copy.Name, "Silver Piece");
  EXPECT_EQ(copy.Plural, "Silver Piece");
  copy = gold;
  EXPECT_EQ(copy.Plural, "Gold Pieces");
  EXPECT_EQ(copy.Count, 0);
}

TEST_F(CoinsTest, DefaultAbbreviationTakesTheFirstLettersOfTwoWords) {
  struct Case {
    const char* name;
    int value;
    const char* abbreviation;
  };
  // Each abbreviation is the first character of each of the first two words, with case kept.
  // Repeated spaces do not make an empty word, one word gives one letter, and an unnamed coin uses
  // its borrowed name "Silver Piece". A multibyte first letter such as "É" stays whole.
  for (const Case& c : {Case{"Gold Piece", 100, "GP"}, Case{"", 10, "SP"}, Case{"Trade  bar", 50, "Tb"},
                        Case{"Crown", 50, "C"}, Case{"Écu d'or", 50, "Éd"}}) {
    RGCoin coin(0, c.name, c.value);
    coin.MakeDefaultAbbreviation();
    EXPECT_EQ(coin.GetAbbreviation(), c.abbreviation) << c.name;
  }
}

TEST_F(CoinsTest, SetValueMakesChangeUpToTheDefaultCoin) {
  RGCoins purse;
  EXPECT_TRUE(purse.SetValue(1234));
  // Change is made only up to the default coin: 1234 becomes 12 gold, 3 silver and 4 copper, with
  // no platinum.
  EXPECT_EQ(Stacks(purse), (std::vector<std::pair<int, int>>{{1, 4}, {10, 3}, {100, 12}}));
  EXPECT_EQ(purse.Format(true), "12 GP, 3 SP and 4 CP");
  EXPECT_EQ(purse.Format(false), "12 Gold Pieces, 3 Silver Pieces and 4 Copper Pieces");

  // With no default coin, platinum is used: 1234 = 1000 + 2×100 + 3×10 + 4.
  gConfigData->Coins[2].IsDefault = false;
  EXPECT_TRUE(purse.SetValue(1234));
  EXPECT_EQ(purse.Format(true), "1 PP, 2 GP, 3 SP and 4 CP");

  // An amount of zero or less returns false and leaves the purse empty.
  EXPECT_FALSE(purse.SetValue(0));
  EXPECT_TRUE(purse.Empty());
  EXPECT_FALSE(purse.SetValue(-40));
  EXPECT_TRUE(purse.Empty());
}

TEST_F(CoinsTest, SetValueDropsARemainderNoCoinCanPay) {
  // Without copper, 1234 becomes 1230 and the remaining 4 is dropped; 7 cannot be paid at all, so
  // SetValue returns false.
  gConfigData->Coins.Items.erase(gConfigData->Coins.Items.begin());  // no copper
  RGCoins purse;
  EXPECT_TRUE(purse.SetValue(1234));
  EXPECT_EQ(purse.GetTotalValue(), 1230);
  EXPECT_FALSE(purse.SetValue(7));
}

// Coin types the change-making cannot progress with must still end the loop.
TEST_F(CoinsTest, SetValueEndsWhenNoCoinMakesProgress) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, bool>> types;  // worth, combine
    int amount;
    int total;
  };
  // In every case the purse ends with a total of 0 and SetValue returns false.
  const Case cases[] = {
      {"ends in coins without combine", {{1, true}, {10, false}, {100, false}}, 5, 0},
      {"only coins without combine", {{10, false}, {100, false}}, 5, 0},
      {"a coin worth nothing", {{0, false}}, 5, 0},
      {"a coin worth less than nothing", {{-3, true}}, 5, 0},
      {"no coin types", {}, 5, 0},
  };
  for (const Case& c : cases) {
    gConfigData->Coins.Clear();
    for (auto [value, combine] : c.types) {
      RGCoin type(0, "", value);
      type.Combine = combine;
      gConfigData->Coins.Add(type);
    }
    RGCoins purse;
    EXPECT_EQ(purse.SetValue(c.amount), c.total > 0) << c.what;
    EXPECT_EQ(purse.GetTotalValue(), c.total) << c.what;
  }
}

TEST_F(CoinsTest, SpendTakesSmallCoinsFirstAndBreaksTheNext) {
  struct Case {
    const char* what;
    std::vector<Stack> purse;
    int amount;
    bool result;
    std::vector<std::pair<int, int>> after;
  };
  // Traces: {1×3, 10×2} spending 15 uses 3 copper and then breaks both silver, leaving 8 copper.
  // Spending 5 from {1×5, 1000×3} empties the copper and turns the 3 platinum into 30 gold. A
  // failed spend leaves the purse unchanged.
  const Case cases[] = {
      {"silver broken for change", {{10, 2}, {1, 3}}, 15, true, {{1, 8}, {10, 0}}},
      {"platinum broken into gold", {{1, 5}, {1000, 3}}, 5, true, {{1, 0}, {100, 30}, {1000, 0}}},
      {"exact total", {{1, 3}, {10, 2}}, 23, true, {{1, 0}, {10, 0}}},
      {"more than the purse holds", {{10, 2}, {1, 3}}, 30, false, {{1, 3}, {10, 2}}},
      {"nothing to pay", {{1, 3}, {10, 2}}, 0, true, {{1, 3}, {10, 2}}},
      {"a negative amount adds nothing", {{10, 2}, {1, 3}}, -15, false, {{1, 3}, {10, 2}}},
      {"a large negative amount adds nothing", {{1, 3}}, INT_MIN, false, {{1, 3}}},
  };
  for (const Case& c : cases) {
    RGCoins purse;
    // Unnamed coins still pay by their worth.
    for (const Stack& s : c.purse) purse.Add(RGCoin(s.count, "", s.value));  // nameless coins
    purse.SortByValue();
    EXPECT_EQ(purse.Spend(c.amount), c.result) << c.what;
    EXPECT_EQ(Stacks(purse), c.after) << c.what;
  }
}

TEST_F(CoinsTest, AddingMoneyJoinsEntriesOfOneName) {
  RGCoins purse = Purse({{10, 2}});
  // Entries with the same name are joined, and the call returns 1.
  EXPECT_EQ(purse.AddCoins(Purse({{10, 3}})), 1);
  EXPECT_EQ(Stacks(purse), (std::vector<std::pair<int, int>>{{10, 5}}));

  // 125 arrives as 1 gold, 2 silver and 5 copper; the silver joins the existing 5, giving 7, for a
  // total of 175.
  EXPECT_TRUE(purse.AddValue(125));
  EXPECT_EQ(Stacks(purse), (std::vector<std::pair<int, int>>{{1, 5}, {10, 7}, {100, 1}}));

  for (int refused : {0, -5}) {
    EXPECT_FALSE(purse.AddValue(refused));
    EXPECT_EQ(purse.GetTotalValue(), 175);
  }

  // Adding the purse to itself doubles it, 175 to 350.
  purse.AddCoins(purse);  // a purse added to itself doubles
  EXPECT_EQ(purse.GetTotalValue(), 350);
}

TEST_F(CoinsTest, ConsolidateMakesChangeForTheTotal) {
  RGCoins purse = Purse({{1, 25}, {10, 15}});
  // 25 + 150 = 175 copper becomes 1 gold, 7 silver and 5 copper.
  purse.Consolidate();
  EXPECT_EQ(purse.Format(true), "1 GP, 7 SP and 5 CP");
  EXPECT_TRUE(purse.CanAfford(175));
  EXPECT_FALSE(purse.CanAfford(176));
}

TEST_F(CoinsTest, FormatListsFromTheMostValuableCoin) {
  // Stacks with a count of 0 are left out, and the list runs from platinum down.
  EXPECT_EQ(Purse({{1000, 2}, {100, 0}, {10, 5}, {1, 3}}).Format(true), "2 PP, 5 SP and 3 CP");
  EXPECT_EQ(Purse({{100, 1}}).Format(false), "1 Gold Piece");
  EXPECT_EQ(RGCoins().Format(false), "None");
  EXPECT_EQ(Purse({{1, 0}, {100, 0}}).Format(true), "None");
  // " and " goes before the coin in the purse's first place only.
  EXPECT_EQ(Purse({{1, 0}, {10, 5}, {100, 2}}).Format(true), "2 GP, 5 SP");
}

TEST_F(CoinsTest, CoinLinesShowTheirWorthAndMapBack) {
  RGCoins purse = Purse({{100, 5}, {1000, 2}});
  EXPECT_EQ(purse[0].Format(false), "5 Gold Pieces");
  // The worth is stated in the default coin: 2 platinum = 2000 copper = 20 GP.
  EXPECT_EQ(purse[0].Format(true), "5 Gold Pieces (worth 5 GP)");
  EXPECT_EQ(purse[1].Format(true), "2 Platinum Pieces (worth 20 GP)");
  // Matching ignores case but needs the whole line including the worth.
  EXPECT_EQ(purse.FindByText("2 platinum pieces (WORTH 20 gp)"), &purse[1]);
  EXPECT_EQ(purse.FindByText("2 Platinum Pieces"), nullptr);

  std::string rtf;
  purse.AppendRtfLines(rtf);
  // Each line ends with " \par" and no newline.
  EXPECT_EQ(rtf, "5 Gold Pieces (worth 5 GP) \\par2 Platinum Pieces (worth 20 GP) \\par");

  // A coin name from a file cannot unbalance the document.
  RGCoins odd = Purse({{100, 1}});
  odd[0].Name = "Gold {Crown}\\";
  std::string escaped;
  odd.AppendRtfLines(escaped);
  // Braces and backslashes in the name are escaped with a backslash.
  EXPECT_EQ(escaped, "1 Gold \\{Crown\\}\\\\ (worth 1 GP) \\par");
}

TEST_F(CoinsTest, Lookups) {
  const RGCoins& types = gConfigData->Coins;
  // Both the name's start and the full name match, ignoring case; an empty name matches the first
  // type.
  EXPECT_EQ(types.FindByName("Gold"), &types[2]);
  EXPECT_EQ(types.FindByName("gold piece"), &types[2]);
  EXPECT_EQ(types.FindByName(""), &types[0]);
  EXPECT_EQ(types.FindByName("Mithral Piece"), nullptr);
  EXPECT_EQ(types.FindByValue(10), &types[1]);
  EXPECT_EQ(types.FindByValue(5), nullptr);

  // This returns the type of largest worth that divides the amount evenly: 300 gives gold and 7
  // gives copper.
  EXPECT_EQ(types.FindLargestDivisor(1000), &types[3]);
  EXPECT_EQ(types.FindLargestDivisor(300), &types[2]);
  EXPECT_EQ(types.FindLargestDivisor(7), &types[0]);
  EXPECT_EQ(RGCoins().FindLargestDivisor(7), nullptr);

  // This returns the type of largest worth up to the amount, but never past the default coin, so
  // 50 gives silver.
  EXPECT_EQ(types.FindChangeCoin(5000), &types[2]) << "the default coin stops the search";
  EXPECT_EQ(types.FindChangeCoin(1000), &types[2]) << "the default coin comes before platinum";
  EXPECT_EQ(types.FindChangeCoin(10), &types[1]);
  EXPECT_EQ(types.FindChangeCoin(50), &types[1]);
  EXPECT_EQ(types.FindChangeCoin(0), nullptr);
}

TEST_F(CoinsTest, SortByValueIsStableAndReportsMoves) {
  RGCoins purse;
  purse.Add(RGCoin(1, "Gold Piece", 100));
  purse.Add(RGCoin(1, "Trade Bar", 10));
  purse.Add(RGCoin(1, "Silver Piece", 10));
  // Equal worths keep their insertion order. The result is true when entries moved and false once
  // already sorted.
  EXPECT_TRUE(purse.SortByValue());
  EXPECT_EQ(purse[0].Name, "Trade Bar");
  EXPECT_EQ(purse[1].Name, "Silver Piece");
  EXPECT_FALSE(purse.SortByValue());
}

TEST_F(CoinsTest, HugeStacksDoNotOverflow) {
  RGCoins purse;
  purse.Add(RGCoin(INT_MAX, "", 1000));
  purse.Add(RGCoin(INT_MAX, "", 1000));
  // Two stacks each worth 2147483647 × 1000 clamp to INT_MAX in total, and spending INT_MAX still
  // leaves INT_MAX.
  EXPECT_EQ(purse.GetTotalValue(), INT_MAX);
  EXPECT_TRUE(purse.CanAfford(INT_MAX));
  EXPECT_TRUE(purse.Spend(INT_MAX));
  EXPECT_EQ(purse.GetTotalValue(), INT_MAX);

  // The worth is clamped to 2147483647 copper, which is 21474836 GP (2147483600) + 4 SP (40) + 7
  // CP.
  EXPECT_EQ(RGCoin(INT_MAX, "", 1000).Format(true),
            "2147483647 Platinum Piece (worth 21474836 GP, 4 SP and 7 CP)");

  RGCoins copper;
  copper.Add(RGCoin(INT_MAX, "", 1));
  copper.AddCoins(copper);
  // Adding to itself clamps the count at INT_MAX.
  EXPECT_EQ(copper[0].Count, INT_MAX);

  // Worths at both ends of the 64-bit products of two ints, as damaged files give
  // them: totals stay at the ends and spending ends without wrapping.
  RGCoins extremes;
  for (int i = 0; i < 3; ++i) extremes.Items.push_back(RGCoin(INT_MIN, "", INT_MIN));
  // Each INT_MIN × INT_MIN product is positive, so three of them clamp to INT_MAX.
  EXPECT_EQ(extremes.GetTotalValue(), INT_MAX);
  RGCoins owed;
  for (int i = 0; i < 3; ++i) owed.Items.push_back(RGCoin(INT_MIN, "", INT_MAX));
  EXPECT_EQ(owed.GetTotalValue(), INT_MIN);
  // A total clamped at INT_MIN cannot pay even 1.
  EXPECT_FALSE(owed.Spend(1));
  RGCoins mixed;
  for (int i = 0; i < 3; ++i) mixed.Items.push_back(RGCoin(INT_MIN, "", INT_MAX));
  for (int i = 0; i < 4; ++i) mixed.Items.push_back(RGCoin(INT_MIN, "", INT_MIN));
  // Four positive products outweigh the three negative ones, so the clamped total can pay 1.
  EXPECT_TRUE(mixed.Spend(1));
}

TEST_F(CoinsTest, CoinBlockWritesEveryPartAndReadsItBack) {
  RGCoin coin(5, "Gold Piece", 100);
  coin.SetAbbreviation("GP");
  coin.SetPlural("Gold Pieces");
  coin.IsDefault = true;
  coin.Combine = false;
  std::ostringstream out;
  coin.Write(out);
  // Flags are written as bare tags, <default> and <no combine>, after the abbreviation and plural.
  EXPECT_EQ(out.str(),
            "<coin>\nGold Piece\n100 5\n<abbrev>\nGP\n<plural>\nGold Pieces\n<default>\n<no combine>\n<\\coin>\n");

  coin.SetDescription("Minted in the capital.\n\nStamped with a crown.\n\n");
  RGCoins purse;
  purse.Add(coin);
  purse.Add(RGCoin(3, "Silver Piece", 10));
  std::ostringstream section;
  purse.Write(section);
  TaggedReader in(section.str() + "after\n");
  ASSERT_EQ(in.ReadLine(), "<coins>");
  RGCoins back;
  back.Read(in);
  EXPECT_EQ(in.ReadLine(), "after");
  ASSERT_EQ(back.Count(), 2);
  const RGCoin& gold = back[0];
  EXPECT_EQ(gold.Name, "Gold Piece");
  EXPECT_EQ(gold.UnitValue, 100);
  EXPECT_EQ(gold.Count, 5);
  EXPECT_EQ(gold.GetAbbreviation(), "GP");
  EXPECT_EQ(gold.Plural, "Gold Pieces");
  EXPECT_TRUE(gold.IsDefault);
  EXPECT_FALSE(gold.Combine);
  // The multi-line description, blank lines included, reads back unchanged.
  EXPECT_EQ(gold.GetDescription(), "Minted in the capital.\n\nStamped with a crown.\n\n");
  EXPECT_EQ(back[1].Plural, "Silver Piece") << "a copied coin's plural is its plural name";
  // An unflagged coin reads back with Combine true and IsDefault false.
  EXPECT_TRUE(back[1].Combine);
  EXPECT_FALSE(back[1].IsDefault);
}

TEST_F(CoinsTest, CoinBlockWithoutAbbreviationOrPluralGetsDefaults) {
  // Reading starts after the "<coin>" line; tags match regardless of case, and the unknown tag is
  // skipped.
  TaggedReader in("Gold Piece\n100 0 \n<DEFAULT>\n<unknown>\n<\\COIN>\nafter\n");
  RGCoin coin(0, "", 1);
  coin.Read(in);
  // With no abbreviation or plural in the block, defaults are derived from the name.
  EXPECT_EQ(coin.GetAbbreviation(), "GP");
  EXPECT_EQ(coin.Plural, "Gold Pieces");
  EXPECT_TRUE(coin.IsDefault);
  EXPECT_EQ(in.ReadLine(), "after");

  // An empty line ends this block; the empty name stays empty while GetName borrows "Silver
  // Piece".
  TaggedReader nameless("\n10 4\n\n");
  RGCoin silver(0, "", 1);
  silver.Read(nameless);
  EXPECT_EQ(silver.Name, "");
  EXPECT_EQ(silver.GetName(), "Silver Piece");
  EXPECT_EQ(silver.Count, 4);
}

TEST_F(CoinsTest, CoinsSectionListsACoinTypeOnce) {
  const std::string text =
      "<coin>\nGold Piece\n100 0\n<\\coin>\n"
      "<note>\n"
      "<coin>\nGold Piece\n100 0\n<\\coin>\n"
      "<coin>\nSilver Piece\n10 2\n<\\coin>\n"
      "<coin>\nSilver Piece\n10 3\n<\\coin>\n"
      "<\\coins>\nafter\n";
  TaggedReader in(text);
  RGCoins coins;
  coins.Read(in);
  // Five blocks give three entries: the repeated Gold Piece block with the same count is not added
  // again, while both Silver Piece blocks, with different counts, are.
  ASSERT_EQ(coins.Count(), 3);
  EXPECT_EQ(coins[0].Count, 0);
  EXPECT_EQ(coins[1].Count, 2);
  EXPECT_EQ(coins[2].Count, 3);
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST_F(CoinsTest, DamagedCoinBlocksEndTheSection) {
  const std::string damaged[] = {
      "<coin>\nGold Piece\nlots of gold\n<abbrev>\nGP\n<\\coin>\n<coin>\nSilver\n10 1\n<\\coin>\n",
      "<coin>\nGold Piece\n100",
      "<coin>\nGold Piece\n100 1\n<abbrev>",
      "<coin>\nGold Piece\n100 1\n<notes>\nno end of the notes",
      "<coin>",
  };
  for (const std::string& text : damaged) {
    TaggedReader in(text);
    RGCoins coins;
    coins.Read(in);
    // Each damaged text yields at most one coin and leaves the reader at its end.
    EXPECT_LE(coins.Count(), 1) << text;
    EXPECT_TRUE(in.AtEnd()) << text;
  }
}

TEST_F(CoinsTest, LongDescriptionIsCut) {
  std::string notes(30000, 'x');
  TaggedReader in("Gold Piece\n100 1\n<notes>\n" + notes + "\nmore~ignored\n<\\coin>\n");
  RGCoin coin(0, "", 1);
  coin.Read(in);
  // The 30000-character note is cut to 20000, and the rest of the block is still consumed.
  EXPECT_EQ(coin.GetDescription().size(), 20000u);
  EXPECT_TRUE(in.AtEnd());

  // The limit counts characters: lines of accented letters fill it as far as plain ones.
  std::string accented;
  std::string line;
  for (int i = 0; i < 50; ++i) line += "\u00e9x";
  // 300 lines of 100 characters each hold more than 20000 characters, and the cut lands at 20000
  // characters as counted by Utf8Length, not at 20000 bytes.
  for (int i = 0; i < 300; ++i) accented += line + "\n";
  TaggedReader again("Gold Piece\n100 1\n<notes>\n" + accented + "~\n<\\coin>\n");
  RGCoin other(0, "", 1);
  other.Read(again);
  EXPECT_EQ(platform::Utf8Length(other.GetDescription()), 20000u);
}
