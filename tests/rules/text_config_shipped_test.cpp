// The shipped default configuration loads cleanly and survives a write.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class ShippedConfigTest : public VellumarTest {};

TEST_F(ShippedConfigTest, DefaultConfigurationLoadsWithoutMessages) {
  const std::filesystem::path shipped = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
  // Skipping rather than failing lets the test run in a build whose source data folder has no
  // shipped default.
  if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped default.vmc";
  ASSERT_TRUE(gConfigData->ReadTextConfig(shipped.string(), true));
  // Each message box the load raised becomes a separate failure showing its text, so a warning
  // cannot pass silently.
  for (const auto& call : ui.CallsOf("MessageBox")) ADD_FAILURE() << call.text;
  EXPECT_GT(gConfigData->ClassCount(), 0);
  EXPECT_GT(gConfigData->RaceCount(), 0);
  EXPECT_GT(gConfigData->SkillCount(), 0);
  EXPECT_GT(gConfigData->ObjectCount(), 0);
  EXPECT_GT(gConfigData->Feats.Count(), 0);

  // What it writes reads back to the same text.
  std::ostringstream first;
  gConfigData->WriteTextConfig(first);
  TConfigData again;
  // A separate TConfigData leaves the global one as it is; comparing the two written texts shows
  // that the written form is stable after one read.
  ASSERT_TRUE(again.ReadTextConfigText(first.str(), "again.vmc", true));
  std::ostringstream second;
  again.WriteTextConfig(second);
  EXPECT_EQ(first.str(), second.str());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}
