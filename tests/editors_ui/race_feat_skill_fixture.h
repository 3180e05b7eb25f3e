#pragma once
// A "Character Configuration" editor window over a small configuration: six
// abilities, the built-in creature types, two weapons and a backpack, the races
// Elf and Dwarf, the skills Craft, Armorsmithing (a Craft), Tumble and Jump, the
// feats Alertness and Weapon Focus, three languages and one custom point.
#include "campaign/ui/tree_window.h"
#include "controls/check_list_picker.h"
#include "tests/campaign_ui/window_fixture.h"
#include "tests/editors_ui/page_input.h"

// Answers every check list with the program's own window, everything unticked
// and "Okay" pressed.
class UntickingListPickUi : public platform::RecordingUi {
 public:
  int ListPick(const std::vector<std::string>& items, std::vector<std::string>& selection, const std::string& title,
               bool sorted) override {
    calls.push_back({"ListPick", title, {}, sorted ? 1u : 0u, platform::IDOK, items});
    controls::RGListPick window(nullptr, items, selection, QString::fromStdString(title), sorted);
    window.CmDeselectAll();
    window.CmOk();
    return platform::IDOK;
  }
};

class RaceFeatSkillPagesTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    TConfigData& c = *gConfigData;
    c.StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    c.StatAbbrevs = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    c.CreatureTypes.AddDefaults();
    for (auto [name, kind] : {std::pair{"Longsword", kObjectWeapon}, std::pair{"Backpack", kObjectGear},
                              std::pair{"Dagger", kObjectWeapon}}) {
      Obj_Data object(name);
      object.Kind = kind;
      c.Objects.push_back(object);
    }
    c.ObjectCategories = {"Weapons", "Armor", "Gear"};
    c.Races.emplace_back("Elf");
    c.Races.emplace_back("Dwarf");
    c.Skills.emplace_back("Craft");
    c.Skills.back().HasSubSkills = true;
    c.Skills.emplace_back("Armorsmithing");
    c.Skills.back().Parent = "Craft";
    c.Skills.emplace_back("Tumble");
    c.Skills.emplace_back("Jump");
    for (const char* name : {"Alertness", "Weapon Focus"}) {
      c.Feats.Add(FeatData(name));
      c.Feats[static_cast<std::size_t>(c.Feats.Count() - 1)].CategoryGroup = "General";
    }
    c.RebuildFeatCategories(true);
    c.Languages = {"Common", "Elven", "Dwarven"};
    RGCustomPoint psionic;
    psionic.Name = "Psionic Points";
    c.CustomPoints.Items.push_back(psionic);
  }

  // The child of the item labelled `parent` labelled `child`; null when none.
  RGTreeItem* ItemUnder(const std::string& parent, const std::string& child) {
    RGTreeItem* up = Item(parent);
    for (RGTreeItem* item = up ? up->FirstChild() : nullptr; item; item = item->NextSibling())
      if (item->Label() == child) return item;
    return nullptr;
  }

  bool ClickItem(RGTreeItem* item) { return ClickTreeItem(*window->Tree(), Tree(), item); }

  template <class Page>
  Page& ShownPage(const char* id) {
    auto* page = dynamic_cast<Page*>(window->PageHost()->Page(id));
    EXPECT_NE(page, nullptr) << id;
    EXPECT_TRUE(page && page->isVisible()) << id;
    return *page;
  }
};
