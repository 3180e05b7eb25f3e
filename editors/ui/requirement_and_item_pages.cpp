/*
 * Registers five pages with the page host, each by name. Each has a factory that builds it inside
 * the pane and a setter that passes its item from PageArgs. The requirement, profession and gear
 * pages are given a title and the same placement, at 160,0 and 550 by 300. The magic special and
 * coins pages take only their page ID.
 */
#include "editors/ui/requirement_and_item_pages.h"

#include "campaign/ui/page_host.h"
#include "editors/professions.h"
#include "editors/ui/coins_edit.h"
#include "editors/ui/gear_edit.h"
#include "editors/ui/item_roll_entry_page.h"
#include "editors/ui/profession_page.h"
#include "editors/ui/requirements_page.h"
#include "generators/magic_tables.h"
#include "rules/coins.h"
#include "rules/object_data.h"
#include "rules/requirements.h"

void RegisterRequirementAndItemPages(RGPageHost& host) {
  host.Register<RGReqPage>(
      "ReqPage",
      [](QWidget* pane) {
        return new RGReqPage(pane, RGReqPage::kPageId, QStringLiteral("Requirements"), 160, 0, 550, 300);
      },
      [](RGReqPage& page, const PageArgs& args) { page.SetItem(args.Object<CharacterRequirements>(0)); });
  host.Register<RGProfessionPage>(
      "ProfessionPage",
      [](QWidget* pane) {
        return new RGProfessionPage(pane, RGProfessionPage::kPageId, QStringLiteral("Professions"), 160, 0, 550, 300);
      },
      [](RGProfessionPage& page, const PageArgs& args) { page.SetItem(args.Object<Profession>(0)); });
  // The gear page is filled through SetObject, with an Obj_Data, rather than SetItem.
  host.Register<RGGearEdit>(
      "GearEdit",
      [](QWidget* pane) { return new RGGearEdit(pane, RGGearEdit::kPageId, QStringLiteral("Gear"), 160, 0, 550, 300); },
      [](RGGearEdit& page, const PageArgs& args) { page.SetObject(args.Object<Obj_Data>(0)); });
  host.Register<RGMagicSpecialEdit>(
      "MagicSpecialEdit", [](QWidget* pane) { return new RGMagicSpecialEdit(pane, RGMagicSpecialEdit::kPageId); },
      [](RGMagicSpecialEdit& page, const PageArgs& args) {
        // The magic special page takes a table object from argument 0 and a number from argument
        // 1.
        page.SetItem(args.Object<RGMagicSpecials>(0), args.Number(1));
      });
  host.Register<RGCoinsEdit>(
      "CoinsEdit", [](QWidget* pane) { return new RGCoinsEdit(pane, RGCoinsEdit::kPageId); },
      [](RGCoinsEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGCoins>(0)); });
}
