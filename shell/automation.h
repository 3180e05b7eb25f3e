#pragma once
// The application's automation class on the session bus: other programs show or
// hide the main window, open documents, read the program's name and path, and
// quit it. Service "org.vellumar.Vellumar", object "/Application", interface
// "org.vellumar.Application".
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <string>

class RGVellumar;

class RGVellumarAutomation : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.vellumar.Application")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(QString Name READ Name)
  Q_PROPERTY(QString FullName READ FullName)
  Q_PROPERTY(QDBusObjectPath Application READ Application)

 public:
  static constexpr const char* kService = "org.vellumar.Vellumar";
  static constexpr const char* kPath = "/Application";
  static constexpr const char* kInterface = "org.vellumar.Application";

  explicit RGVellumarAutomation(RGVellumar& app, QObject* parent = nullptr);

  // Offers the object on the session bus; false when there is no session bus
  // (none is started for us) or the object could not be offered.
  bool Register();

  bool Visible() const;
  void SetVisible(bool shown);
  QString Name() const { return QStringLiteral("Vellumar"); }
  QString FullName() const;
  QDBusObjectPath Application() const { return QDBusObjectPath(kPath); }

  // Why a path given to OpenDocument is refused; empty when it may be opened:
  // an absolute path without control characters naming a regular file.
  static std::string DocumentPathProblem(const std::string& path);

 public slots:
  // A new map document's object ("/Documents/<n>"); "/" (and an error to a
  // caller on the bus) when none could be made.
  QDBusObjectPath NewDocument();
  // Opens a map file: the automation object opens the documents it automates and
  // nothing else. Any other file, or a damaged map, is refused at once with the
  // reason ("/" and an error to a caller on the bus); nothing asks the user.
  QDBusObjectPath OpenDocument(const QString& Name);
  // Closes the program as its exit command does, after the reply has gone out.
  void Quit();

 private:
  // The object of a new map (no path) or of the map read from the file; "/"
  // after telling a bus caller why none could be made.
  QDBusObjectPath Offer(const std::string* path);
  // Asks the windows as Exit does and ends the program when they agree; a
  // question still open answers Cancel first, and the windows are asked after.
  void QuitWhenWindowsAgree();

  RGVellumar& app_;
};
