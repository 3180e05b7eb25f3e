#pragma once
// The shipped creature file under the shipped rules and their updates, which
// bring the creature templates, and the templates a creature may take.
#include <string>
#include <vector>

#include "creatures/creature_template.h"
#include "rules/feats.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/rule_updates.h"

class ShippedTemplatesFixture : public ShippedCreaturesFixture {
 protected:
  void SetUp() override {
    ShippedCreaturesFixture::SetUp();
    gConfigData->NameShippedRuleSet();
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
    for (const FeatData& feat : gConfigData->Feats)
      if (FindTemplateFeat(feat.Name) && feat.Name.find(':') == std::string::npos) templates_.push_back(feat.Name);
    ASSERT_GE(templates_.size(), 19u);  // 10 half-dragons, 9 others
  }

  // The templates the creature may take.
  std::vector<std::string> TemplatesFor(const std::string& name) {
    RGCreature& creature = Select(name);
    std::vector<std::string> offered;
    for (const std::string& t : templates_)
      if (FindTemplateFeat(t)->CanBeTakenBy(*creature.characterPtr)) offered.push_back(t);
    return offered;
  }

  std::vector<std::string> templates_;
};
