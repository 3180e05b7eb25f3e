// What a template gave a character to carry is known as the template's through
// either file form: read back and the template taken away, the items it gave
// go and one of the same kind the player bought stays. A character read who
// holds a template and lacks what it gives (made before the rules held claws)
// is given it and told; an earlier version's file, which marked no item as
// given, has the free items a template it holds gives taken as the template's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character.h"
#include "character/gear_trade.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "tests/xmldata/shipped_character_files_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class TemplateGivenItemsFilesTest : public ShippedCharacterFilesTest {
 protected:
  // A human fighter 8 that took the template, keeping its rolls.
  character Templated(const std::string& name) {
    character c = ShippedHuman("Fighter", 8, 12);
    ui.answers = {platform::IDNO};
    EXPECT_TRUE(c.TakeTemplate(name));
    return c;
  }

  static Strings Carried(const character& c, bool givenOnly) {
    Strings names;
    for (const ItemCarried& item : c.ItemsCarried)
      if (!givenOnly || !item.GivenBy.empty()) names.push_back(item.GetDisplayName() + " from " + item.GivenBy);
    return names;
  }
};

// Each shipped template that gives an item, read back from either form and
// taken away by the feats page or by Reduce, in turn.
TEST_F(TemplateGivenItemsFilesTest, WhatATemplateGaveGoesWithItAfterEitherFile) {
  const Strings templates = {"Black Half-Dragon", "Blue Half-Dragon",   "Green Half-Dragon", "Red Half-Dragon",
                             "White Half-Dragon", "Brass Half-Dragon",  "Bronze Half-Dragon", "Copper Half-Dragon",
                             "Gold Half-Dragon",  "Silver Half-Dragon", "Half-Fiend",         "Skeleton",
                             "Zombie",            "Vampire",            "Lich"};
  int turn = 0;
  for (const bool document : {true, false}) {
    for (const std::string& name : templates) {
      const bool byFeatsPage = turn++ % 2 == 0;
      SCOPED_TRACE(name + (document ? " in a document" : " in a text file") +
                   (byFeatsPage ? ", taken away on the feats page" : ", taken away by Reduce"));
      character c = Templated(name);
      const Strings given = Carried(c, true);
      ASSERT_FALSE(given.empty());
      // One more of the first kind given, bought.
      const std::string object = c.ItemsCarried[static_cast<std::size_t>(c.ItemsCarried.FindByDisplayName(
                                                    given[0].substr(0, given[0].find(" from "))))]
                                     .Object->Name;
      ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject(object, false), true, 1), gear::TradeResult::Done);
      const Strings before = Carried(c, false);

      character read("Loaded Character");
      SaveAndReadFresh(c, document, read);
      EXPECT_EQ(Carried(read, false), before);
      EXPECT_TRUE(read.BroughtUpToDate.empty());
      if (byFeatsPage) {
        ASSERT_TRUE(read.RemoveFeatWithDependents(name));
      } else {
        read.RemoveSkillRanksAtLevel(read.LastLevel + 1);
        read.RemoveLevel(-1);
        read.RemoveUnavailableFeats();
      }
      ASSERT_FALSE(read.HasFeat(name, false));
      EXPECT_TRUE(Carried(read, true).empty());
      EXPECT_EQ(read.ItemsCarried.FindByDisplayName(object), read.ItemsCarried.Count() - 1) << "the one bought";
    }
  }
}

// A red half-dragon fighter made under rules without the claw and the bite
// (before the update that added them) has neither; read under the shipped
// rules, it is given both and told, and saved and read again nothing more.
TEST_F(TemplateGivenItemsFilesTest, AHalfDragonMadeBeforeTheRulesHeldClawsIsGivenThemWhenRead) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "a document" : "a text file");
    ASSERT_TRUE(LoadShippedRules());
    for (const char* name : {"Claw", "Bite"})
      gConfigData->Objects.erase(gConfigData->Objects.begin() + gConfigData->FindObject(name, false));
    character c = Templated("Red Half-Dragon");
    ASSERT_TRUE(Carried(c, true).empty());

    character read("Loaded Character");
    SaveAndReadFresh(c, document, read);
    EXPECT_EQ(Carried(read, true), (Strings{"(2 x)Claw from Red Half-Dragon", "Bite from Red Half-Dragon"}));
    EXPECT_EQ(read.BroughtUpToDate, (Strings{"the item \"(2 x)Claw\", which \"Red Half-Dragon\" gives",
                                             "the item \"Bite\", which \"Red Half-Dragon\" gives"}));
    character again("Loaded Character");
    SaveAndReadFresh(read, document, again);
    EXPECT_EQ(Carried(again, true), Carried(read, true));
    EXPECT_TRUE(again.BroughtUpToDate.empty());
  }
}

// An earlier version marked no item as given: the free claws and bite of a
// half-dragon it saved are the template's once read, and go with it; a claw
// bought stays.
TEST_F(TemplateGivenItemsFilesTest, TheFreeItemsOfAnEarlierVersionsTemplatedCharacterAreTheTemplates) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "a document" : "a text file");
    character c = Templated("Red Half-Dragon");
    ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject("Claw", false), false, 1), gear::TradeResult::Done);
    for (ItemCarried& item : c.ItemsCarried) item.GivenBy.clear();

    character read("Loaded Character");
    SaveAndReadFresh(c, document, read);
    EXPECT_EQ(Carried(read, true), (Strings{"(2 x)Claw from Red Half-Dragon", "Bite from Red Half-Dragon"}));
    EXPECT_TRUE(read.BroughtUpToDate.empty());
    ASSERT_TRUE(read.RemoveFeatWithDependents("Red Half-Dragon"));
    EXPECT_TRUE(Carried(read, true).empty());
    EXPECT_GE(read.ItemsCarried.FindByDisplayName("Claw"), 0) << "the one bought";
  }
}

}  // namespace
