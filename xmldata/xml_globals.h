#pragma once
// The XML subsystem's program-wide documents.
#include <functional>
#include <utility>

class RGXMLCreatures;

// The open creature database; null while no creature file is open. A creature
// file known at start-up may wait until the database is first asked for, so
// that starting the program does not pay for reading every creature.
class CreatureDatabaseHandle {
 public:
  // Opens a waiting file first.
  RGXMLCreatures* get() const {
    if (!database_ && opener_) {
      std::function<void()> open = std::move(opener_);
      opener_ = nullptr;
      open();
    }
    return database_;
  }
  operator RGXMLCreatures*() const { return get(); }
  RGXMLCreatures* operator->() const { return get(); }
  // A database put in place replaces a waiting file.
  CreatureDatabaseHandle& operator=(RGXMLCreatures* database) {
    database_ = database;
    opener_ = nullptr;
    return *this;
  }
  // The database without opening a waiting file.
  RGXMLCreatures* Opened() const { return database_; }
  bool Waiting() const { return !database_ && opener_; }
  // `opener` installs the database when it is first asked for.
  void OpenWhenNeeded(std::function<void()> opener) { opener_ = std::move(opener); }

 private:
  RGXMLCreatures* database_ = nullptr;
  mutable std::function<void()> opener_;
};
extern CreatureDatabaseHandle CreatureDatabase;
