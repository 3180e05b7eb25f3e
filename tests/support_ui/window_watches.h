#pragma once
// Acting in a modal window once it shows, as a user does while the command that
// opened it waits for the window's answer.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class WindowWatches {
 public:
  // Each time a window of type W shows, `act` runs on it from the event loop
  // (until the watches are cleared); watches of several window types run side by side.
  template <class W>
  void WhenShown(std::function<void(W&)> act) {
    auto& watcher = watchers_.emplace_back(std::make_unique<QTimer>());
    watcher->setInterval(0);
    QObject::connect(watcher.get(), &QTimer::timeout, [act] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<W*>(w);
        // Each window is acted on once, however long it stays open.
        if (!window || !window->isVisible() || window->property("testActedOn").toBool()) continue;
        window->setProperty("testActedOn", true);
        act(*window);
        return;
      }
    });
    watcher->start();
  }
  void Clear() { watchers_.clear(); }

 private:
  std::vector<std::unique_ptr<QTimer>> watchers_;
};
