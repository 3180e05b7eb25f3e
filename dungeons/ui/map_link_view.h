#pragma once
// What the program keeps for a link another program holds to one line of a map:
// the line's moniker (its index as text). When that line is changed or deleted,
// the holder of the link is told to update it.
#include <functional>
#include <string>

class TDrawDocument;

namespace dungeons {

class TDrawLinkView {
 public:
  static constexpr const char* kViewName = "Draw Link View";

  TDrawLinkView(TDrawDocument& doc, std::string moniker);
  ~TDrawLinkView();
  TDrawLinkView(const TDrawLinkView&) = delete;
  TDrawLinkView& operator=(const TDrawLinkView&) = delete;

  const std::string& Moniker() const { return moniker_; }
  // Answers a delete or modify notification of the line at `index`; false when
  // the moniker names no line.
  bool EvMapChanged(int index);
  // Called when the linked line changed; counts the updates without one.
  std::function<void()> updateLinks;
  int UpdateCount() const { return updates_; }

 private:
  TDrawDocument& doc_;
  std::string moniker_;
  int listenerId_ = 0;
  int updates_ = 0;
};

}  // namespace dungeons
