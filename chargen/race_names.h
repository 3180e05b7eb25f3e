#pragma once
// A random name for a character of a race and gender: from the race's rule file
// through the Kestrix component, from the human rule file of the gender when the
// race has none, and from the race's own name patterns when the component or
// every rule file is missing.
#include <map>
#include <string>

#include "chargen/kestrix_client.h"

class race_data;

// Kinds are genders: 0 male (the race's first rule file), 1 female (its second,
// else its first). A race without a rule file on disk takes "Human Male.rul" or
// "Human Female.rul" by the kind, and "Human Names.rul" when that is missing
// too. Returns 0 when the component made the name (empty after a rule-file
// problem it has shown), 1 when the component could not be bound (its message
// has been shown) and 2 when no rule file exists; with 1 and 2 the name comes
// from one of the race's patterns of the kind ("!*!*" when it has none).
int GenerateRaceName(const race_data& race, int kind, std::string& name);

// A name from the race's own patterns of the gender when it has any names, else
// from the built-in patterns: what stands in when the generator made none.
std::string RacePatternName(const race_data& race, int gender);

// Names characters one after another, as the wizards and list generators do: from
// the rule files (GenerateRaceName), else from RacePatternName, cut to what a
// character's name field holds. A component that cannot be bound is reported
// for the first name only; the later ones come from the patterns.
class CharacterNamer {
 public:
  std::string NameFor(const race_data& race, int gender);

 private:
  RGKestrixKeptLoaded loaded_;
  bool reported_ = false;  // the missing component was reported
};

// The sample names the configuration save writes for each race (twenty a
// race, hundreds of races): one generator bound for all of them, each rule file
// found once. While one lives it is the one the race writer asks. A generator
// that cannot be bound is reported once, in words; a name it could not make
// is no name.
class RaceSampleNames {
 public:
  RaceSampleNames();
  ~RaceSampleNames();
  RaceSampleNames(const RaceSampleNames&) = delete;
  RaceSampleNames& operator=(const RaceSampleNames&) = delete;
  // The innermost one living, or null.
  static RaceSampleNames* Current();
  // A name of the kind (0 male, 1 female) from the race's rule file; false
  // when the generator, or a rule file, gave none.
  bool Name(const race_data& race, int kind, std::string& name);

 private:
  std::string RuleFile(const race_data& race, int kind);
  RGKestrix kestrix_;
  bool tried_ = false;  // the bind was tried
  bool broken_ = false;  // not bound, or a call failed: no more names
  std::string ruleFile_;  // the one the generator holds
  std::map<std::string, std::string> found_;  // rule file name to path, empty when none exists
  RaceSampleNames* outer_;
};

// One name as CharacterNamer gives it.
std::string RandomCharacterName(const race_data& race, int gender);
