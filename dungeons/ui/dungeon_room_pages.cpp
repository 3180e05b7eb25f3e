/*
 * Registers four page kinds with the host under their names; each gets a factory that builds the
 * page in the given pane with the shared page id, and a binder that hands the page arguments to
 * the page's setter.
 */
#include "dungeons/ui/dungeon_room_pages.h"

#include "campaign/ui/page_host.h"
#include "dungeons/trap.h"
#include "dungeons/ui/dungeon_page.h"
#include "dungeons/ui/room_features_page.h"
#include "dungeons/ui/room_page.h"
#include "dungeons/ui/trap_page.h"

namespace {
// The pages of dungeons share the editor's page id; they are told apart by their registration.
constexpr int kDungeonRoomPagesId = -1;
}  // namespace

void RegisterDungeonRoomPages(RGPageHost& host) {
  // Argument 0 is the mode (0 for a dungeon, 1 for an encounter group) and argument 1 is the
  // record, passed untyped; a null record leaves the page as it was.
  host.Register<RGDungeonPage>(
      "DungeonPage", [](QWidget* pane) { return new RGDungeonPage(pane, kDungeonRoomPagesId); },
      [](RGDungeonPage& page, const PageArgs& args) { page.SetData(args.Number(0), args.Object<void>(1)); });
  // The room and features pages take two numbers from the arguments, while the trap page below
  // takes the trap object itself.
  host.Register<RGDungeonRoomPage>(
      "RoomPage", [](QWidget* pane) { return new RGDungeonRoomPage(pane, kDungeonRoomPagesId); },
      [](RGDungeonRoomPage& page, const PageArgs& args) { page.SetRoom(args.Number(0), args.Number(1)); });
  host.Register<RGDungeonFeaturesPage>(
      "RoomFeaturesPage", [](QWidget* pane) { return new RGDungeonFeaturesPage(pane, kDungeonRoomPagesId); },
      [](RGDungeonFeaturesPage& page, const PageArgs& args) { page.SetRoom(args.Number(0), args.Number(1)); });
  host.Register<RGDungeonTrapsPage>(
      "RoomTrapsPage", [](QWidget* pane) { return new RGDungeonTrapsPage(pane, kDungeonRoomPagesId); },
      [](RGDungeonTrapsPage& page, const PageArgs& args) { page.ShowTrap(args.Object<RGTrap>(0)); });
}
