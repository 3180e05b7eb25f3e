#pragma once
// The map documents other programs create or open through the application's
// automation object: each is offered on the session bus as a "TDrawDoc" object
// until its controller releases it. Only maps are opened here; a file of any
// other kind is refused with the reason, and nothing waits on a person.
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "dungeons/map_document.h"

class TDrawDocBus;

class RGMapDocuments : public QObject {
  Q_OBJECT
 public:
  explicit RGMapDocuments(QObject* parent = nullptr);
  ~RGMapDocuments() override;

  // Reads the map file at `path` into `doc`; empty when it was read whole, else
  // why it is not a map that can be opened. Never asks the user anything.
  static std::string ReadMap(const std::string& path, TDrawDocument& doc);

  // A new empty map (an empty path) or the map file at `path`, offered on the
  // bus; null, with the reason in `problem`, when it is not a whole map or the
  // bus does not take it.
  TDrawDocBus* Open(const std::string& path, std::string& problem);

  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::unique_ptr<TDrawDocument> doc;
    std::unique_ptr<TDrawDocBus> bus;
  };
  // The controller let the document go: 2 ends the program, any other value the document.
  void Release(TDrawDocBus* bus, int value);

  std::vector<Entry> entries_;
  int next_ = 1;
};
