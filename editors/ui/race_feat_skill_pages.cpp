/*
 * Registers nine editor pages with the page host, each under a name. Each gets a factory that
 * builds the page inside the given pane with its class's page ID. Each also gets a setter that
 * hands the page its item from PageArgs. The four race pages all receive the race_data object in
 * argument 0, the feat and skill pages receive a number, and the string list and synergy pages
 * receive RGStrings objects.
 */
#include "editors/ui/race_feat_skill_pages.h"

#include "campaign/ui/page_host.h"
#include "editors/ui/feat_edit.h"
#include "editors/ui/race_edit_height.h"
#include "editors/ui/race_edit_main.h"
#include "editors/ui/race_edit_names.h"
#include "editors/ui/race_edit_weapons.h"
#include "editors/ui/skill_edit_page.h"
#include "editors/ui/skill_synergies.h"
#include "editors/ui/string_list_pages.h"
#include "rules/race_data.h"
#include "rules/rg_strings.h"

void RegisterRaceFeatSkillPages(RGPageHost& host) {
  // Every race page is bound to the same argument, so one race item can feed whichever of these
  // pages is opened.
  host.Register<RGRaceEditMain>(
      "RaceEditMain", [](QWidget* pane) { return new RGRaceEditMain(pane, RGRaceEditMain::kPageId); },
      [](RGRaceEditMain& page, const PageArgs& args) { page.SetItem(args.Object<race_data>(0)); });
  host.Register<RGRaceEditHeight>(
      "RaceEditHeight", [](QWidget* pane) { return new RGRaceEditHeight(pane, RGRaceEditHeight::kPageId); },
      [](RGRaceEditHeight& page, const PageArgs& args) { page.SetItem(args.Object<race_data>(0)); });
  host.Register<RGRaceEditWeapons>(
      "RaceEditWeapons", [](QWidget* pane) { return new RGRaceEditWeapons(pane, RGRaceEditWeapons::kPageId); },
      [](RGRaceEditWeapons& page, const PageArgs& args) { page.SetItem(args.Object<race_data>(0)); });
  host.Register<RGRaceEditNames>(
      "RaceEditNames", [](QWidget* pane) { return new RGRaceEditNames(pane, RGRaceEditNames::kPageId); },
      [](RGRaceEditNames& page, const PageArgs& args) { page.SetItem(args.Object<race_data>(0)); });
  // The feat and skill pages get a position rather than an object. The skill page treats a
  // position outside the configuration's skill list as no skill.
  host.Register<RGFeatEdit>(
      "FeatEdit", [](QWidget* pane) { return new RGFeatEdit(pane, RGFeatEdit::kPageId); },
      [](RGFeatEdit& page, const PageArgs& args) { page.SetItem(args.Number(0)); });
  host.Register<RGSkillEditPage>(
      "SkillEditPage", [](QWidget* pane) { return new RGSkillEditPage(pane, RGSkillEditPage::kPageId); },
      [](RGSkillEditPage& page, const PageArgs& args) { page.SetItem(args.Number(0)); });
  host.Register<RGStringListEdit>(
      "StringListEdit", [](QWidget* pane) { return new RGStringListEdit(pane, RGStringListEdit::kPageId); },
      [](RGStringListEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGStrings>(0)); });
  // The pick page is the only one here fed two objects, both string lists, taken from arguments 0
  // and 1.
  host.Register<RGStringListPick>(
      "StringListPick", [](QWidget* pane) { return new RGStringListPick(pane, RGStringListPick::kPageId); },
      [](RGStringListPick& page, const PageArgs& args) {
        page.SetItem(args.Object<RGStrings>(0), args.Object<RGStrings>(1));
      });
  host.Register<RGSkillSynergies>(
      "SkillSynergies", [](QWidget* pane) { return new RGSkillSynergies(pane, RGSkillSynergies::kPageId); },
      [](RGSkillSynergies& page, const PageArgs& args) { page.SetItem(args.Object<RGStrings>(0)); });
}
