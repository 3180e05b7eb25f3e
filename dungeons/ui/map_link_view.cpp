/*
 * Registers one document listener that passes delete and modify events to EvMapChanged.
 * EvMapChanged looks up the line named by the moniker and finds its current position by comparing
 * pointers. It counts and reports an update only when that position equals the event's index. The
 * destructor removes the listener again.
 */
#include "dungeons/ui/map_link_view.h"

#include "dungeons/map_document.h"

namespace dungeons {

TDrawLinkView::TDrawLinkView(TDrawDocument& doc, std::string moniker) : doc_(doc), moniker_(std::move(moniker)) {
  listenerId_ = doc_.AddListener([this](int event, int arg) {
    if (event == vnMapDelete || event == vnMapModify) EvMapChanged(arg);
  });
}

TDrawLinkView::~TDrawLinkView() { doc_.RemoveListener(listenerId_); }

bool TDrawLinkView::EvMapChanged(int index) {
  const TLine* line = doc_.GetLine(moniker_.c_str());
  if (!line) return false;
  // A line that is not found in `lines` keeps this largest int as its position, so it matches no
  // index.
  int position = 0x7FFFFFFF;
  for (int i = 0; i < doc_.LineCount(); ++i)
    if (doc_.lines[static_cast<std::size_t>(i)].get() == line) position = i;
  if (position == index) {
    ++updates_;
    if (updateLinks) updateLinks();
  }
  return true;
}

}  // namespace dungeons
