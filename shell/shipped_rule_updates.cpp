// The shipped rule updates reaching rules loaded whole, at the start and by
// every command that loads a configuration alike.
#include "platform/folders.h"
#include "rules/config_data.h"
#include "shell/installation.h"
#include "shell/vellumar_app.h"

void RGVellumar::TakeShippedRuleUpdates(const std::string& path) {
  // Rules an earlier version converted carry no mark, but their file is the
  // program's own file of the shipped rules, made by nothing else.
  if (gConfigData->ShippedEdition.empty() &&
      platform::SameFile(path, platform::ToStoredPath(platform::ProgramFolder() / kShippedRulesFile)))
    gConfigData->NameShippedRuleSet();
  const RuleUpdatesOutcome outcome = ApplyShippedRuleUpdates();
  if (outcome.changes.empty()) return;
  gConfigData->MarkChanged("shipped rule updates");
  Notice(RuleUpdatesMessage(outcome.changes));
}
