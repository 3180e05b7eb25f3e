#pragma once
// The pane on the right of the campaign editor window, and the one place where
// the window learns which page class edits which kind of tree item.
//
// How a page joins the window:
//  - Each ui folder has one registration function (RegisterCampaignPages in
//    campaign/ui, RegisterEditorPages in editors/ui, RegisterCreaturePages,
//    RegisterDungeonPages, RegisterChargenPages, and RegisterGeneratorPages in
//    campaign/ui for the weather, demographics and community pages);
//    RegisterAllPages calls them all. A new page is one line in its own
//    folder's function, never a branch in the window:
//
//      host.Register<RGFeatEdit>(
//          "FeatEdit", [](QWidget* pane) { return new RGFeatEdit(pane, 962); },
//          [](RGFeatEdit& page, const PageArgs& args) { page.SetItem(args.Number(0)); });
//
//  - The id is the page's name as the page selection gives it (SelectPageFor
//    in campaign/page_dispatch.cpp: "FeatEdit", "NoteEdit", ...), with the
//    arguments listed there for its binding operation.
//  - The factory makes the page as a child of the pane (derive it from
//    controls::RGCampaignControl); the host makes it the first time an item of
//    its kind is selected and keeps it for the window's life, hidden while
//    another item is selected. The binder hands the page the selected item's
//    record; the page stores edits straight into it and calls its owner's
//    PageEdited() so that the right changed flag is set.
//  - Until a page is registered for an id, selecting such an item shows an
//    empty pane.
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/page_dispatch.h"
#include "controls/campaign_control.h"

// The arguments of a binding, read by position.
class PageArgs {
 public:
  explicit PageArgs(const std::vector<PageArg>& args) : args_(args) {}
  std::size_t Count() const { return args_.size(); }
  // 0 when the argument is missing or an object.
  int Number(std::size_t i) const { return i < args_.size() && !args_[i].isObject ? args_[i].number : 0; }
  // Null when the argument is missing, a number or a null object.
  template <class T>
  T* Object(std::size_t i) const {
    if (i >= args_.size() || !args_[i].isObject) return nullptr;
    return static_cast<T*>(const_cast<void*>(args_[i].object));
  }

 private:
  const std::vector<PageArg>& args_;
};

class RGPageHost : public QWidget {
  Q_OBJECT
 public:
  using Factory = std::function<controls::RGCampaignControl*(QWidget* pane)>;
  using Binder = std::function<void(controls::RGCampaignControl& page, const PageArgs& args)>;

  explicit RGPageHost(QWidget* parent);

  // Registers (or replaces) the page class for the id.
  void RegisterPage(std::string_view id, Factory make, Binder bind);
  template <class Page>
  void Register(std::string_view id, std::function<Page*(QWidget* pane)> make,
                std::function<void(Page& page, const PageArgs& args)> bind) {
    RegisterPage(
        id, [make = std::move(make)](QWidget* pane) -> controls::RGCampaignControl* { return make(pane); },
        [bind = std::move(bind)](controls::RGCampaignControl& page, const PageArgs& args) {
          if (bind) bind(static_cast<Page&>(page), args);
        });
  }
  bool IsRegistered(std::string_view id) const { return registry_.count(std::string(id)) != 0; }

  // The page of the id once it was made; null before and for ids without a page.
  controls::RGCampaignControl* Page(std::string_view id) const;
  // The page of the id, made now when needed; null when no page is registered.
  controls::RGCampaignControl* Obtain(std::string_view id);
  // Every page made so far, in the order they were made.
  const std::vector<controls::RGCampaignControl*>& Pages() const { return order_; }
  // The first page that is shown; null when none is.
  controls::RGCampaignControl* ShownPage() const;

  // Carries out a page selection: hides every page, or hides, binds and shows
  // the named page in the order given. True when a page was shown. Without
  // `takeFocus` the focus stays where it is.
  bool Select(const PageSelection& selection, bool takeFocus = true);
  void HidePages(bool takeFocus = true);
  // Every page to the rectangle (the pane's coordinates); pages made later get it too.
  void MovePages(const QRect& rect);
  // Repaints every page.
  void UpdatePages();

  // Called once for each page when it is made (the window adds it to its Tab order).
  std::function<void(controls::RGCampaignControl& page)> onPageMade;

 private:
  struct Registration {
    Factory make;
    Binder bind;
  };
  std::map<std::string, Registration, std::less<>> registry_;
  std::map<std::string, controls::RGCampaignControl*, std::less<>> pages_;
  std::vector<controls::RGCampaignControl*> order_;
  QRect pageRect_;
};

// Every ui folder's page registrations, in one list.
void RegisterAllPages(RGPageHost& host);
