#pragma once
// Which editor page the campaign window shows for a selected tree item, what
// it binds the page to, and in which order it hides, binds and shows: worked
// out as a record that the window carries out.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/tree_model.h"

class TConfigData;
class RGXMLCreatures;
class RGDungeonNotes;

enum class PageStep { Hide, Bind, Show };

// One argument of a binding call: a number or an object (null allowed).
struct PageArg {
  bool isObject = false;
  int number = 0;
  const void* object = nullptr;

  static PageArg Number(int n) { return {false, n, nullptr}; }
  static PageArg Object(const void* p) { return {true, 0, p}; }
  bool operator==(const PageArg&) const = default;
};

struct PageSelection {
  enum Outcome {
    KeepPage,   // nothing changes: the page shown before stays (no item selected)
    HidePages,  // every page is hidden and none shown
    ShowPage,   // the steps below
  };
  Outcome outcome = KeepPage;
  std::string_view page;    // the window's page member ("NoteEdit")
  std::string_view binder;  // the binding operation ("RGNoteEdit::SetNote")
  std::vector<PageArg> args;
  std::array<PageStep, 3> order{PageStep::Hide, PageStep::Bind, PageStep::Show};
  bool tabNext = false;  // the window's Tab order advances one stop after the binding
  std::string error;     // shown through ErrorMessage before anything else, when set
};

// What the selection needs besides the item.
struct PageContext {
  TConfigData* config = nullptr;
  void* campaign = nullptr;               // the window's campaign (mode 0)
  RGXMLCreatures* creatures = nullptr;    // the open creature database
};

// The page selection for the newly selected item. Selecting a class's
// "Custom Point Methods" that holds no method gives the class a copy of the
// configuration's methods first (named after the class, kind 0).
PageSelection SelectPageFor(const RGTreeItem* item, const PageContext& context);

// The collection a note item's note lives in: the parent note's sub-notes under
// a note, else the collection the parent item stands for; null when missing.
RGDungeonNotes* NoteCollectionOfItem(const RGTreeItem* noteItem);

// The image an item takes when it is expanded or collapsed: the pairs 0/1 and
// 9/10 swap; -1 when the image stays.
int ExpansionImage(int image, bool expanded);
