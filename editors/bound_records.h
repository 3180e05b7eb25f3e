#pragma once
// A record list of a class or race that a page edits, and a class a page shows.
// The configuration's record lists may move their records when they grow, so a
// page finds its record again through the record's position each time it uses it.
#include "rules/config_data.h"

template <class List>
class BoundRecordList {
 public:
  // Notes whose member the list is; a list of no class or race is kept as given.
  void Bind(TConfigData* config, List* list, List class_data::*classMember, List race_data::*raceMember = nullptr);
  List* Get() const;
  void Clear() { *this = BoundRecordList(); }

 private:
  TConfigData* config_ = nullptr;
  List* list_ = nullptr;
  int classIndex_ = -1;
  int raceIndex_ = -1;
  List class_data::*classMember_ = nullptr;
  List race_data::*raceMember_ = nullptr;
};

// A class of the configuration that a page shows, found again through its position.
class BoundClassRecord {
 public:
  void Bind(TConfigData* config, class_data* cls);
  class_data* Get() const;

 private:
  TConfigData* config_ = nullptr;
  class_data* class_ = nullptr;
  int index_ = -1;
};

template <class List>
void BoundRecordList<List>::Bind(TConfigData* config, List* list, List class_data::*classMember,
                                 List race_data::*raceMember) {
  Clear();
  config_ = config;
  list_ = list;
  classMember_ = classMember;
  raceMember_ = raceMember;
  if (!config || !list) return;
  for (std::size_t i = 0; i < config->Classes.size(); ++i)
    if (&(config->Classes[i].*classMember) == list) classIndex_ = static_cast<int>(i);
  if (raceMember)
    for (std::size_t i = 0; i < config->Races.size(); ++i)
      if (&(config->Races[i].*raceMember) == list) raceIndex_ = static_cast<int>(i);
}

template <class List>
List* BoundRecordList<List>::Get() const {
  if (classIndex_ >= 0) {
    class_data* cls = config_->ClassAt(classIndex_);
    return cls ? &(cls->*classMember_) : nullptr;
  }
  if (raceIndex_ >= 0) {
    race_data* race = config_->RaceAt(raceIndex_);
    return race ? &(race->*raceMember_) : nullptr;
  }
  return list_;
}
