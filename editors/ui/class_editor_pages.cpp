/*
 * Registers each class editor page, and the material page, with the page host under a string id.
 * Each registration gives a factory that builds the page in the host's pane and a binder that
 * hands the page its PageArgs. The main page and the name-list pages get a class position as
 * Number(0); the other pages get an object pointer. The daily spell page also takes a second
 * number as its mode.
 */
#include "editors/ui/class_editor_pages.h"

#include "campaign/ui/page_host.h"
#include "editors/ui/affects_window.h"
#include "editors/ui/class_edit_features.h"
#include "editors/ui/class_edit_main.h"
#include "editors/ui/class_edit_spells.h"
#include "editors/ui/class_level_pages.h"
#include "editors/ui/class_name_lists.h"
#include "editors/ui/material_edit.h"
#include "rules/config_data.h"
#include "rules/materials.h"

namespace {

// The four name-list pages bind the same way: the class's position.
template <class Page>
void RegisterClassNameListPage(RGPageHost& host, std::string_view id) {
  // All four pages share the base page's kPageId, and each is bound by the class position in
  // Number(0).
  host.Register<Page>(
      id, [](QWidget* pane) { return new Page(pane, RGClassNameListPage::kPageId); },
      [](Page& page, const PageArgs& args) { page.SetItem(args.Number(0)); });
}

}  // namespace

void RegisterClassEditorPages(RGPageHost& host) {
  host.Register<RGClassEditMain>(
      "ClassEditMain", [](QWidget* pane) { return new RGClassEditMain(pane, RGClassEditMain::kPageId); },
      [](RGClassEditMain& page, const PageArgs& args) { page.SetItem(args.Number(0)); });
  RegisterClassNameListPage<RGClassEditSkills>(host, "ClassEditSkills");
  RegisterClassNameListPage<RGClassEditFeats>(host, "ClassEditFeats");
  RegisterClassNameListPage<RGClassEditBonusFeats>(host, "ClassEditBonusFeats");
  RegisterClassNameListPage<RGClassEditWeapons>(host, "ClassEditWeapons");
  host.Register<RGClassEditSpells>(
      "ClassEditSpells", [](QWidget* pane) { return new RGClassEditSpells(pane, RGClassEditSpells::kPageId); },
      [](RGClassEditSpells& page, const PageArgs& args) { page.SetItem(args.Object<SpellList>(0)); });
  host.Register<RGClassEditFeatures>(
      "ClassEditFeatures",
      [](QWidget* pane) {
        auto* page = new RGClassEditFeatures(pane, RGClassEditFeatures::kPageId);
        // At creation the features page gets the callback that opens its affects editor in a
        // separate window, passing the address of the affects.
        page->SetAffectsWindow([](QWidget* parent, RGAffects& affects) { EditAffectsInWindow(parent, &affects); });
        return page;
      },
      [](RGClassEditFeatures& page, const PageArgs& args) { page.SetItem(args.Object<RGClassFeatures>(0)); });
  host.Register<RGDailySpellPage>(
      "DailySpellPage", [](QWidget* pane) { return new RGDailySpellPage(pane, RGDailySpellPage::kPageId); },
      [](RGDailySpellPage& page, const PageArgs& args) { page.SetItem(args.Object<class_data>(0), args.Number(1)); });
  host.Register<RGProgressPage>(
      "ProgressPage", [](QWidget* pane) { return new RGProgressPage(pane, RGProgressPage::kPageId); },
      [](RGProgressPage& page, const PageArgs& args) { page.SetItem(args.Object<class_data>(0)); });
  host.Register<RGMaterialEdit>(
      "MaterialEdit", [](QWidget* pane) { return new RGMaterialEdit(pane, 919); },
      [](RGMaterialEdit& page, const PageArgs& args) { page.SetMaterial(args.Object<RGMaterial>(0)); });
}
