/*
 * Keeps the pages of the right-hand pane. Each id is registered with a factory and a binder, and
 * Obtain makes the id's page the first time it is asked for. A new page is hidden, given the
 * rectangle last stored by MovePages, and recorded both by id and in making order. Select carries
 * out a page selection by running its Hide, Bind and Show steps in the order listed, so a binder
 * can run before or after the other pages are hidden. HidePages, MovePages and UpdatePages each
 * walk the making order.
 */
#include "campaign/ui/page_host.h"

RGPageHost::RGPageHost(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PageHost"));
  setWindowTitle(QStringLiteral("Control"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
}

void RGPageHost::RegisterPage(std::string_view id, Factory make, Binder bind) {
  registry_[std::string(id)] = Registration{std::move(make), std::move(bind)};
}

controls::RGCampaignControl* RGPageHost::Page(std::string_view id) const {
  auto it = pages_.find(id);
  return it == pages_.end() ? nullptr : it->second;
}

controls::RGCampaignControl* RGPageHost::Obtain(std::string_view id) {
  if (controls::RGCampaignControl* page = Page(id)) return page;
  auto it = registry_.find(id);
  // A registration without a factory counts as no page: Obtain returns null and Select then shows
  // the empty pane.
  if (it == registry_.end() || !it->second.make) return nullptr;
  controls::RGCampaignControl* page = it->second.make(this);
  if (!page) return nullptr;
  page->hide();
  // pageRect_ stays invalid until MovePages is first called, so pages made before then keep the
  // geometry their own constructor gave them.
  if (pageRect_.isValid()) page->SetPageRect(pageRect_);
  pages_.emplace(std::string(id), page);
  order_.push_back(page);
  // onPageMade runs only when a page is made; a page found in pages_ returns above without it.
  if (onPageMade) onPageMade(*page);
  return page;
}

controls::RGCampaignControl* RGPageHost::ShownPage() const {
  // order_ is making order, so when more than one page is shown, the one made earliest is
  // returned.
  for (controls::RGCampaignControl* page : order_)
    if (page->Shown() && !page->isHidden()) return page;
  return nullptr;
}

void RGPageHost::HidePages(bool takeFocus) {
  for (controls::RGCampaignControl* page : order_) page->ShowPage(false, takeFocus);
}

bool RGPageHost::Select(const PageSelection& selection, bool takeFocus) {
  if (selection.outcome == PageSelection::KeepPage) return false;
  if (selection.outcome == PageSelection::HidePages) {
    HidePages(takeFocus);
    return false;
  }
  controls::RGCampaignControl* page = Obtain(selection.page);
  // A kind whose page does not exist yet shows the empty pane.
  if (!page) {
    HidePages(takeFocus);
    return false;
  }
  // Obtain makes pages only for registered ids, and nothing here removes a registration, so the
  // lookup finds the id's entry.
  const auto it = registry_.find(selection.page);
  // PageArgs keeps a reference to selection.args, so it is valid only during this call.
  const PageArgs args(selection.args);
  // Steps run exactly as listed, repeats included; an order without Show binds the page but shows
  // nothing, and still returns true.
  for (PageStep step : selection.order) {
    switch (step) {
      case PageStep::Hide: HidePages(takeFocus); break;
      case PageStep::Bind:
        if (it->second.bind) it->second.bind(*page, args);
        break;
      case PageStep::Show: page->ShowPage(true, takeFocus); break;
    }
  }
  return true;
}

void RGPageHost::MovePages(const QRect& rect) {
  pageRect_ = rect;
  for (controls::RGCampaignControl* page : order_) page->SetPageRect(rect);
}

void RGPageHost::UpdatePages() {
  for (controls::RGCampaignControl* page : order_) {
    page->update();
    for (QObject* child : page->children())
      if (auto* w = qobject_cast<QWidget*>(child)) w->update();
  }
}
