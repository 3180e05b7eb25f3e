#include "tests/support/shipped_rules.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "rules/config_data.h"
#include "xmldata/rule_updates.h"

std::filesystem::path ShippedDataPath(const char* name) { return std::filesystem::path(VELLUMAR_SOURCE_DATA) / name; }

bool LoadShippedRules() {
  if (!gConfigData || !gConfigData->ReadTextConfig(ShippedDataPath("default.vmc").string(), true)) return false;
  gConfigData->NameShippedRuleSet();
  return FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).read;
}

bool DropOwnRulesMark(const std::filesystem::path& mainFile) {
  constexpr std::string_view kMark = "<vmxml:Own-Rules/>";
  std::string text;
  {
    std::ifstream in(mainFile, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t at = text.find(kMark);
  if (at == std::string::npos) return false;
  text.erase(at, kMark.size());
  std::ofstream(mainFile, std::ios::binary | std::ios::trunc) << text;
  return true;
}
