#include "chargen/race_names.h"

#include <filesystem>

#include "chargen/kestrix_client.h"
#include "chargen/name_patterns.h"
#include "platform/folders.h"
#include "rules/messages.h"
#include "rules/race_data.h"
#include "rules/text_utils.h"

namespace {

// A name from a rule file or a pattern is cut to what a character's name field holds.
constexpr std::size_t kCharacterNameWidth = 127;

// The rule file's path in NameRules (found without regard to case); empty when
// the name is no bare file name or no such file exists.
std::string ExistingRuleFile(const std::string& name) {
  std::string path = MakeNameRulesPath(name);
  if (path.empty()) return {};
  std::filesystem::path resolved = platform::ResolvePath(path);
  std::error_code ec;
  return std::filesystem::is_regular_file(resolved, ec) ? resolved.string() : std::string();
}

// The race's rule file of the kind as GenerateRaceName takes it; `existing`
// gives the path of a rule file name, empty when there is none.
template <class Existing>
std::string RuleFileOf(const race_data& race, int kind, Existing&& existing) {
  const NameData& files = race.Names;
  std::string path;
  if (kind == 1) path = existing(files.FemaleNameFile);
  if (path.empty()) path = existing(files.MaleNameFile);
  // A race without rule files of its own is named as a human of its gender.
  if (path.empty()) path = existing(kind == 1 ? "Human Female.rul" : "Human Male.rul");
  if (path.empty()) path = existing("Human Names.rul");
  return path;
}

RaceSampleNames*& CurrentSampleNames() {
  static RaceSampleNames* current = nullptr;
  return current;
}

}  // namespace

int GenerateRaceName(const race_data& race, int kind, std::string& name) {
  // The bind comes first, so a missing component is reported also when no rule file exists.
  RGKestrix kestrix;
  int result = kestrix.Bind() == 0 ? 0 : 1;
  const std::string path = RuleFileOf(race, kind, ExistingRuleFile);
  if (path.empty()) result = 2;

  if (result == 0) {
    try {
      kestrix.SetRuleFile(path);
      name = kestrix.GetGeneratedName();
      return 0;
    } catch (const platform::OleException& e) {
      // A component that fails its calls is treated like one that could not be bound.
      ErrorMessage("OLE Error Code: %s", OleErrorText(e.Code).c_str());
      result = 1;
    }
  }
  name = ExpandNamePattern(race.RandomName(kind));
  return result;
}

std::string RacePatternName(const race_data& race, int gender) {
  if (race.HasNames()) return ExpandNamePattern(race.RandomName(gender));
  std::string name(name_patterns::kBuiltinNameBuffer);
  MakeBuiltinName(name);
  return name;
}

std::string CharacterNamer::NameFor(const race_data& race, int gender) {
  std::string name;
  if (!loaded_.Loaded() && reported_) {
    name = RacePatternName(race, gender);
  } else if (GenerateRaceName(race, gender, name) != 0) {
    name = RacePatternName(race, gender);
  }
  reported_ = true;
  return CutToField(name, kCharacterNameWidth);
}

std::string RandomCharacterName(const race_data& race, int gender) { return CharacterNamer().NameFor(race, gender); }

RaceSampleNames::RaceSampleNames() : outer_(CurrentSampleNames()) { CurrentSampleNames() = this; }

RaceSampleNames::~RaceSampleNames() { CurrentSampleNames() = outer_; }

RaceSampleNames* RaceSampleNames::Current() { return CurrentSampleNames(); }

std::string RaceSampleNames::RuleFile(const race_data& race, int kind) {
  return RuleFileOf(race, kind, [this](const std::string& fileName) {
    auto found = found_.find(fileName);
    if (found == found_.end()) found = found_.emplace(fileName, ExistingRuleFile(fileName)).first;
    return found->second;
  });
}

bool RaceSampleNames::Name(const race_data& race, int kind, std::string& name) {
  if (!tried_) {
    tried_ = true;
    if (platform::FAILED(kestrix_.BindToProgID(RGKestrix::kProgId))) {
      broken_ = true;
      ErrorMessage(
          "The name generator (its library libkestrix.so) could not be loaded, so no sample names were made for "
          "the races.");
    }
  }
  if (broken_) return false;
  const std::string path = RuleFile(race, kind);
  if (path.empty()) return false;
  try {
    if (path != ruleFile_) {
      kestrix_.SetRuleFile(path);
      ruleFile_ = path;
    }
    name = kestrix_.GetGeneratedName();
  } catch (const platform::OleException& e) {
    broken_ = true;
    ErrorMessage("The name generator failed (%s), so no more sample names were made for the races.",
                 OleErrorText(e.Code).c_str());
    return false;
  }
  return !name.empty();
}
