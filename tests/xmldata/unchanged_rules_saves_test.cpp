// A save of rules nobody edited writes no file of the configuration: every file
// of its folder keeps its bytes, its number on the disk and its last write, no
// folder gains or loses an entry, and no note is left. An edit of one record
// replaces that record's file and no other.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/file_identity.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"
#include "tests/xmldata/save_scenarios.h"
#include "xmldata/xml_config.h"

namespace {

namespace fs = std::filesystem;

class UnchangedRulesSavesTest : public VellumarTest {
 protected:
  // Each file of the folder by its identity, each folder by its last write.
  std::map<fs::path, std::string> Snapshot(const fs::path& folder) const {
    std::map<fs::path, std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_directory()) {
        seen[entry.path()] = "folder " + std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
        continue;
      }
      const std::optional<platform::FileIdentity> identity = platform::IdentityOnDisk(entry.path());
      seen[entry.path()] = identity ? std::to_string(identity->device) + " " + std::to_string(identity->number) + " " +
                                          std::to_string(identity->size) + " " + std::to_string(identity->writtenNs)
                                    : "none";
    }
    return seen;
  }
};

TEST_F(UnchangedRulesSavesTest, ASaveOfRulesNobodyEditedWritesNoFile) {
  ASSERT_TRUE(save_scenarios::LoadFullConfig(TestDataPath("text_config/full_config.vmc")));
  const fs::path folder = TempPath("Full");
  const std::uint64_t written = save_scenarios::SaveMainConfig(folder);
  ASSERT_NE(written, 0u);
  // Apart in time from the first save, so that a file written again would show it.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::seconds(60));
  const auto before = Snapshot(folder);

  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(Snapshot(folder), before);
  EXPECT_EQ(saved_files::FolderDigest(folder), written);

  // One skill edited: its file alone is replaced.
  ASSERT_FALSE(gConfigData->Skills.empty());
  gConfigData->Skills.front().Untrained = !gConfigData->Skills.front().Untrained;
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  const auto after = Snapshot(folder);
  std::vector<fs::path> replaced;
  for (const auto& [path, seen] : after)
    if (before.count(path) == 0 || before.at(path) != seen) replaced.push_back(path);
  ASSERT_EQ(after.size(), before.size());
  ASSERT_EQ(replaced.size(), 2u);  // the skill's file and its folder, which the file was renamed into
  EXPECT_EQ(replaced[0], folder / "Skills");
  EXPECT_EQ(replaced[1].parent_path(), folder / "Skills");
}

}  // namespace
