// The sorts of the configuration lists and the editors' skill and profession copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/collate.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

template <class List, class Name>
std::vector<std::string> Names(const List& list, Name name) {
  std::vector<std::string> out;
  for (const auto& item : list) out.push_back(name(item));
  return out;
}

// The abbreviation defaults to "x" so that entries sharing a name can be told apart after a sort
// by giving one of them a different abbreviation.
class_data MakeClass(const std::string& name, int kind, const std::string& abbreviation = "x") {
  class_data data(name, abbreviation);
  data.Kind = kind;
  return data;
}

}  // namespace

class ConfigSortTest : public VellumarTest {
 protected:
  // cfg is taken only after the base SetUp has run, so each test works on the global configuration
  // as that setup leaves it.
  void SetUp() override {
    VellumarTest::SetUp();
    cfg = gConfigData;
  }
  TConfigData* cfg = nullptr;
};

TEST_F(ConfigSortTest, ClassesByKindThenNameIgnoringCase) {
  // Expected order: kind 0 (Bard, Bard, wizard), then kind 1 (Adept, aristocrat), then kind 2
  // (archmage, Loremaster); case is ignored, so "aristocrat" follows "Adept" and "archmage" comes
  // before "Loremaster".
  cfg->Classes = {MakeClass("wizard", 0),  MakeClass("Loremaster", 2), MakeClass("Adept", 1),
                  MakeClass("Bard", 0),    MakeClass("aristocrat", 1), MakeClass("Bard", 0, "second"),
                  MakeClass("archmage", 2)};
  EXPECT_TRUE(cfg->SortClasses());
  EXPECT_EQ(Names(cfg->Classes, [](const class_data& d) { return d.Name; }),
            (std::vector<std::string>{"Bard", "Bard", "wizard", "Adept", "aristocrat", "archmage", "Loremaster"}));
  EXPECT_EQ(cfg->Classes[1].Abbreviation, "second");  // equal names keep their order
}

TEST_F(ConfigSortTest, FeatsByCategoryPositionNoneFirst) {
  // Metamagic is category 0 and General category 1; feats in "None" come before both, sorted by
  // name (Ancient, Run), then Metamagic's feats, then General's.
  cfg->FeatCategories = RGStrings{"Metamagic", "General"};
  const std::pair<const char*, const char*> feats[] = {{"Toughness", "General"},
                                                       {"Empower Spell", "Metamagic"},
                                                       {"Run", "None"},
                                                       {"Alertness", "General"},
                                                       {"Ancient", "None"}};
  for (const auto& [name, category] : feats) {
    FeatData feat(name);
    feat.CategoryGroup = category;
    // Every feat starts at -1, so the check on CategoryIndex after the sort shows that the sort
    // itself writes the category's position.
    feat.CategoryIndex = -1;
    cfg->Feats.Add(feat);
  }
  EXPECT_TRUE(cfg->SortFeats());
  EXPECT_EQ(Names(cfg->Feats, [](const FeatData& f) { return f.Name; }),
            (std::vector<std::string>{"Ancient", "Run", "Empower Spell", "Alertness", "Toughness"}));
  // Position 4 holds Toughness, in General, the second category.
  EXPECT_EQ(cfg->FeatAt(4)->CategoryIndex, 1);
}

TEST_F(ConfigSortTest, ObjectsCarryTheirCategoryPosition) {
  cfg->ObjectCategories = RGStrings{"Armor", "Weapons"};
  // Rope has no category and sorts first; then Mail in Armor (position 0) and Sword in Weapons
  // (position 1).
  const std::pair<const char*, const char*> objects[] = {{"Sword", "Weapons"}, {"Rope", "None"}, {"Mail", "Armor"}};
  for (const auto& [name, category] : objects) {
    Obj_Data object(name);
    object.Category = category;
    cfg->Objects.push_back(std::move(object));
  }
  EXPECT_TRUE(cfg->SortObjects());
  EXPECT_EQ(Names(cfg->Objects, [](const Obj_Data& o) { return o.Name; }),
            (std::vector<std::string>{"Rope", "Mail", "Sword"}));
  EXPECT_EQ(cfg->Objects[1].CategoryIndex, 0);
  EXPECT_EQ(cfg->Objects[2].CategoryIndex, 1);
}

TEST_F(ConfigSortTest, ListGensSkillsAndRaces) {
  cfg->ListGenCategories = RGStrings{"Town"};
  // The list starts as Watch, Bandits, Watch; only the second Watch gets three rows, so finding
  // them at index 2 after the sort shows that equal names keep their order and that rows travel
  // with their entry.
  for (const char* name : {"Watch", "Bandits", "Watch"}) {
    RGListGen gen;
    gen.name = name;
    if (std::string(name) == "Watch") gen.category = "Town";
    cfg->ListGens.Add(gen);
  }
  cfg->ListGens.Items[2].rows.resize(3);
  EXPECT_TRUE(cfg->SortListGens());
  EXPECT_EQ(Names(cfg->ListGens, [](const RGListGen& g) { return g.name; }),
            (std::vector<std::string>{"Bandits", "Watch", "Watch"}));
  EXPECT_EQ(cfg->ListGens.Items[2].rows.size(), 3u);

  // Skills sort by display name: with parent Craft, Alchemy shows as "Craft (Alchemy)" and lands
  // between Balance and Jump rather than first.
  RGSkillClass alchemy("Alchemy");
  alchemy.Parent = "Craft";
  cfg->Skills = {RGSkillClass("Jump"), alchemy, RGSkillClass("Balance")};
  EXPECT_TRUE(cfg->SortSkills());
  EXPECT_EQ(Names(cfg->Skills, [](const RGSkillClass& s) { return s.GetDisplayName(); }),
            (std::vector<std::string>{"Balance", "Craft (Alchemy)", "Jump"}));
  // Case is ignored here too: "dwarf" sorts before "Elf".
  cfg->Races = {race_data("Orc"), race_data("dwarf"), race_data("Elf")};
  EXPECT_TRUE(cfg->SortRaces());
  EXPECT_EQ(Names(cfg->Races, [](const race_data& r) { return r.Name; }),
            (std::vector<std::string>{"dwarf", "Elf", "Orc"}));
}

TEST_F(ConfigSortTest, NamesFollowTheCollationWithAccents) {
  // Accents count after the letters; case only where nothing else differs, and
  // then the names keep their order.
  cfg->Classes = {MakeClass("Zealot", 0),        MakeClass("\u00e9lite", 0), MakeClass("Elf", 0),
                  MakeClass("\u00c9lan", 0, "1"), MakeClass("Ant", 0),        MakeClass("\u00e9LAN", 0, "2"),
                  MakeClass("Elan", 0),          MakeClass("Zeal", 1),        MakeClass("\u00c6ther", 1)};
  EXPECT_TRUE(cfg->SortClasses());
  // The abbreviation is appended to show which entry is which: Elan sorts before Élan, and Élan1
  // before éLAN2 keeps their input order; the kind-1 pair, Æther and Zeal, follows all of kind 0.
  EXPECT_EQ(Names(cfg->Classes, [](const class_data& d) { return d.Name + d.Abbreviation; }),
            (std::vector<std::string>{"Antx", "Elanx", "\u00c9lan1", "\u00e9LAN2", "Elfx", "\u00e9litex", "Zealotx",
                                      "\u00c6therx", "Zealx"}));

  // The letters of Windows-1252 beyond Latin-1 sort beside their base letters.
  cfg->Races = {race_data("\u017dofia"), race_data("Oz"),      race_data("\u0160arlota"),
                race_data("\u0178vonne"), race_data("Sara"),    race_data("\u0152il"),
                race_data("Zara"),         race_data("\u00d6d\u00f6n")};
  EXPECT_TRUE(cfg->SortRaces());
  EXPECT_EQ(Names(cfg->Races, [](const race_data& r) { return r.Name; }),
            (std::vector<std::string>{"\u00d6d\u00f6n", "\u0152il", "Oz", "Sara", "\u0160arlota", "\u0178vonne",
                                      "Zara", "\u017dofia"}));

  // Objects without a category come first (Arbalest, épée, Zweihander, with épée placed by its
  // base letter), then Armor, where unaccented Ecu precedes Écu.
  cfg->ObjectCategories = RGStrings{"Armor"};
  const std::pair<const char*, const char*> objects[] = {
      {"\u00c9cu", "Armor"}, {"Zweihander", "None"}, {"Arbalest", "None"}, {"Ecu", "Armor"}, {"\u00e9p\u00e9e", "None"}};
  for (const auto& [name, category] : objects) {
    Obj_Data object(name);
    object.Category = category;
    cfg->Objects.push_back(std::move(object));
  }
  EXPECT_TRUE(cfg->SortObjects());
  EXPECT_EQ(Names(cfg->Objects, [](const Obj_Data& o) { return o.Name; }),
            (std::vector<std::string>{"Arbalest", "\u00e9p\u00e9e", "Zweihander", "Ecu", "\u00c9cu"}));
}

TEST_F(ConfigSortTest, NamesFollowTheChosenLocale) {
  // Swedish puts "\u00d6" after "Z"; Czech puts "ch" after "h".
  struct Case {
    const char* locale;
    std::vector<std::string> sorted;
  } cases[] = {{"C", {"Chrudim", "Hora", "Oskar", "\u00d6sten", "Zorro"}},
               {"de_DE.UTF-8", {"Chrudim", "Hora", "Oskar", "\u00d6sten", "Zorro"}},
               {"sv_SE.UTF-8", {"Chrudim", "Hora", "Oskar", "Zorro", "\u00d6sten"}},
               {"cs_CZ.UTF-8", {"Hora", "Chrudim", "Oskar", "\u00d6sten", "Zorro"}}};
  for (const Case& c : cases) {
    // The locale is set before each list is filled and sorted, and the results show that SortRaces
    // orders names by the current collation locale.
    platform::SetCollationLocale(c.locale);
    cfg->Races = {race_data("Zorro"), race_data("\u00d6sten"), race_data("Hora"), race_data("Oskar"),
                  race_data("Chrudim")};
    // With five races the sort runs, so its return value is not checked.
    cfg->SortRaces();
    EXPECT_EQ(Names(cfg->Races, [](const race_data& r) { return r.Name; }), c.sorted) << c.locale;
  }
}

TEST_F(ConfigSortTest, ShortListsAndProgress) {
  cfg->Classes = {MakeClass("Only", 2)};
  // A single class is not sorted and the call returns false; SortFeats also returns false on the
  // feat list as the fixture leaves it.
  EXPECT_FALSE(cfg->SortClasses());
  EXPECT_FALSE(cfg->SortFeats());
  cfg->Classes.push_back(MakeClass("Another", 0));
  EXPECT_TRUE(cfg->SortClasses());
  // While no splash screen is open, a sort makes no UI call; once one is open, each sort sends one
  // Splash call naming the list.
  EXPECT_TRUE(ui.calls.empty());  // no splash open
  ui.splashOpen = true;
  cfg->SortClasses();
  ASSERT_EQ(ui.CallsOf("Splash").size(), 1u);
  EXPECT_EQ(ui.splashText, "Sorting: Classes...");
}

TEST_F(ConfigSortTest, RefreshAfterLoadRebuildsCategoriesThenSorts) {
  cfg->FeatCategories = RGStrings{"Stale"};
  for (const auto& [name, category] :
       {std::pair{"Zeal", "Divine"}, std::pair{"Awe", "General"}, std::pair{"Bolt", "Divine"}}) {
    FeatData feat(name);
    feat.CategoryGroup = category;
    cfg->Feats.Add(feat);
  }
  // RefreshAfterLoad replaces the stale category list with the groups the feats use, Divine then
  // General, and then sorts: Divine's Bolt and Zeal come before General's Awe.
  cfg->RefreshAfterLoad();
  EXPECT_EQ(cfg->FeatCategories, (RGStrings{"Divine", "General"}));
  EXPECT_EQ(Names(cfg->Feats, [](const FeatData& f) { return f.Name; }),
            (std::vector<std::string>{"Bolt", "Zeal", "Awe"}));
}

TEST_F(ConfigSortTest, FeatsAndObjectsKeepTheirPlaceInMemoryThroughALoadsSort) {
  // Windows hold feats and objects by address; neither the growth of the
  // lists nor their sort moves one, and a feat's notes still know their holder.
  for (int i = 0; i < 300; ++i) {
    // Names count down from "Feat 300", so the first feat added, held by address below, has to
    // travel far in the sort.
    FeatData feat("Feat " + std::to_string(300 - i));
    feat.CategoryGroup = "General";
    feat.Notes.AddText("Benefit", "Text", "", false);
    cfg->Feats.Add(feat);
    Obj_Data object;
    object.Name = "Object " + std::to_string(300 - i);
    cfg->Objects.push_back(object);
  }
  const FeatData* feat = &cfg->Feats[0];
  const Obj_Data* object = &cfg->Objects[0];
  // These 300 extra feats are added after the address was taken, so the list's growth must not
  // move the held feat.
  for (int i = 0; i < 300; ++i) cfg->Feats.Add(FeatData("More " + std::to_string(i)));
  cfg->RefreshAfterLoad();
  EXPECT_EQ(feat->Name, "Feat 300");
  EXPECT_EQ(object->Name, "Object 300");
  // The 300 feats without a category come first; then "Feat 1" to "Feat 300"
  // by name: "Feat 300" follows 111 names beginning with 1, 111 with 2, and
  // "Feat 3" and "Feat 30".
  EXPECT_EQ(cfg->Feats.Items.IndexOf(feat), 300 + 111 + 111 + 2);
  // Looking the feat up by name returns the same address that was held across the growth and the
  // sort.
  EXPECT_EQ(cfg->Feats.Find("Feat 300", true), feat);
  EXPECT_EQ(&cfg->Objects[static_cast<std::size_t>(cfg->Objects.IndexOf(object))], object);
  ASSERT_EQ(feat->Notes.Count(), 1);
  // After the sort, the note's Owner still points at the Notes of the very feat holding it.
  EXPECT_EQ(feat->Notes[0].Owner, &feat->Notes);
}

TEST_F(ConfigSortTest, NamesAlikeInTheirFirstSixteenLettersStillSortByTheRest) {
  // All five names agree in their first sixteen characters, "Weapon Focus (Lo"; "Weapon Focus
  // (Longbow)" and "weapon focus (longbow)" differ only in case and keep their input order.
  for (const char* name : {"Weapon Focus (Longsword)", "Weapon Focus (Longbow)", "weapon focus (longbow)",
                           "Weapon Focus (Long Spear)", "Weapon Focus (Long)"}) {
    FeatData feat(name);
    feat.CategoryGroup = "Fighter";
    cfg->Feats.Add(feat);
  }
  cfg->RefreshAfterLoad();
  // A blank orders before a bracket, a bracket before any letter.
  EXPECT_EQ(Names(cfg->Feats, [](const FeatData& f) { return f.Name; }),
            (std::vector<std::string>{"Weapon Focus (Long Spear)", "Weapon Focus (Long)", "Weapon Focus (Longbow)",
                                      "weapon focus (longbow)", "Weapon Focus (Longsword)"}));
}

TEST_F(ConfigSortTest, EditorsAddAndCopySkillsAndProfessions) {
  RGSkillClass* added = cfg->AddNewSkill();
  EXPECT_EQ(added->Name, "New Skill");
  EXPECT_EQ(added->KeyAbility, -1);
  added->Synergies.Add("Jump");
  // The skill list held only the skill just added, at index 0: one copy brings the count to 2, and
  // the copy carries its synergies.
  RGSkillClass* copy = cfg->DuplicateSkill(0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(cfg->SkillCount(), 2);
  EXPECT_EQ(copy->Synergies, (RGStrings{"Jump"}));
  // An index past the end yields no copy; DuplicateProfession below likewise yields nullptr for
  // -1.
  EXPECT_EQ(cfg->DuplicateSkill(5), nullptr);

  Profession smith;
  smith.Name = "Smith";
  cfg->Professions.Add(smith);
  ASSERT_NE(cfg->DuplicateProfession(0), nullptr);
  EXPECT_EQ(cfg->Professions.Count(), 2);
  EXPECT_EQ(cfg->Professions.At(1)->Name, "Smith");
  EXPECT_EQ(cfg->DuplicateProfession(-1), nullptr);
}
