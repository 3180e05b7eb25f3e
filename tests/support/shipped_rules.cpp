#include "tests/support/shipped_rules.h"

#include "rules/config_data.h"
#include "xmldata/rule_updates.h"

std::filesystem::path ShippedDataPath(const char* name) { return std::filesystem::path(VELLUMAR_SOURCE_DATA) / name; }

bool LoadShippedRules() {
  if (!gConfigData || !gConfigData->ReadTextConfig(ShippedDataPath("default.vmc").string(), true)) return false;
  gConfigData->NameShippedRuleSet();
  return FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")).read;
}
