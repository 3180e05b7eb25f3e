#pragma once
// A map document's automation class "TDrawDoc" on the session bus, beside the
// application's object: controllers set the pen and draw lines into the map.
// Object "/Documents/<n>", interface "org.vellumar.TDrawDoc".
#include <QDBusObjectPath>
#include <QObject>
#include <functional>

#include "dungeons/map_automation.h"

class TDrawDocBus : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.vellumar.TDrawDoc")
  Q_PROPERTY(short PenSize READ PenSize WRITE SetPenSize)
  Q_PROPERTY(int PenColor READ PenColor WRITE SetPenColor)
  Q_PROPERTY(QDBusObjectPath Application READ Application)

 public:
  static constexpr const char* kInterface = "org.vellumar.TDrawDoc";

  explicit TDrawDocBus(TDrawDocument& doc, QObject* parent = nullptr);

  // The object path of the n-th document offered: "/Documents/<n>".
  static QString PathFor(int number);
  // Offers the object on the session bus under PathFor(number); false when there
  // is no bus or the path is taken.
  bool Register(int number);
  const QString& Path() const { return path_; }

  // What a controller's release asks: 2 ends the program, any other value ends
  // the document. The owner decides how; without one nothing happens.
  void SetRelease(std::function<void(int)> release) { release_ = std::move(release); }

  short PenSize() const { return automation_.PenSize(); }
  void SetPenSize(short size) { automation_.SetPenSize(size); }
  int PenColor() const { return automation_.PenColor(); }
  void SetPenColor(int colour) { automation_.SetPenColor(colour); }
  QDBusObjectPath Application() const;

 public slots:
  void AddPoint(short X, short Y) { automation_.AddPoint(X, Y); }
  void AddLine() { automation_.AddLine(); }
  void ClearLine() { automation_.ClearLine(); }
  void Release(int value);

 private:
  TDrawDocAutomation automation_;
  QString path_;
  std::function<void(int)> release_;
};
