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

}  // namespace

int GenerateRaceName(const race_data& race, int kind, std::string& name) {
  const NameData& files = race.Names;
  std::string path;
  if (kind == 1) path = ExistingRuleFile(files.FemaleNameFile);
  if (path.empty()) path = ExistingRuleFile(files.MaleNameFile);

  // The bind comes first, so a missing component is reported also when no rule file exists.
  RGKestrix kestrix;
  int result = kestrix.Bind() == 0 ? 0 : 1;
  // A race without rule files of its own is named as a human of its gender.
  if (path.empty()) path = ExistingRuleFile(kind == 1 ? "Human Female.rul" : "Human Male.rul");
  if (path.empty()) {
    path = ExistingRuleFile("Human Names.rul");
    if (path.empty()) result = 2;
  }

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
