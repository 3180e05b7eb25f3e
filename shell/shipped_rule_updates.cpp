// The shipped rule updates reaching rules loaded whole, at the start and by
// every command that loads a configuration alike.
#include "platform/folders.h"
#include "rules/config_data.h"
#include "shell/installation.h"
#include "shell/vellumar_app.h"

bool IsShippedRulesFile(const std::string& path) {
  return platform::SameFile(path, platform::ToStoredPath(platform::ProgramFolder() / kShippedRulesFile));
}

bool AreShippedRules(const TConfigData& config, const std::string& path) {
  if (!config.ShippedEdition.empty()) return true;
  return !config.OwnRules && IsShippedRulesFile(path);
}

void RGVellumar::TakeShippedRuleUpdates(const std::string& path) {
  if (gConfigData->ShippedEdition.empty() && AreShippedRules(*gConfigData, path)) gConfigData->NameShippedRuleSet();
  const RuleUpdatesOutcome outcome = ApplyShippedRuleUpdates();
  if (outcome.changes.empty()) return;
  gConfigData->MarkChanged("shipped rule updates");
  Notice(RuleUpdatesMessage(outcome.changes));
}
