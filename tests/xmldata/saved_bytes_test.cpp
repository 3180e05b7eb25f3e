// Saves must keep writing exactly the same bytes when the way they are written
// changes: each scenario's digest was taken from the files as they were written
// before the configuration save kept its folder listings and the legacy text
// encoding became a single pass (the configuration's digest again after
// encounter tables began to keep the hit points they had rolled, after the
// main file named its encounter tables from its own folder, after rules of
// the user's own were marked so, and after the default bonus types let racial
// bonuses add up and luck bonuses not).
#include <gtest/gtest.h>

#include "tests/support/vellumar_test.h"
#include "tests/xmldata/save_scenarios.h"

namespace {

class SavedBytesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(save_scenarios::LoadFullConfig(TestDataPath("text_config/full_config.vmc")));
  }
};

// The digest covers the method tables of the classes and races written beside the configuration's own.
TEST_F(SavedBytesTest, ConfigurationIntoANewFolderWithItsSubFiles) {
  EXPECT_EQ(save_scenarios::SaveMainConfig(TempPath("Main")), 15083533536651802740ULL);
}

TEST_F(SavedBytesTest, TextConfiguration) {
  EXPECT_EQ(save_scenarios::SaveTextConfig(TempPath("Text")), 3359824804027331885ULL);
}

TEST_F(SavedBytesTest, MapWithTextsOutsideAscii) {
  EXPECT_EQ(save_scenarios::SaveMap(TempPath("Map")), 2879842095528231295ULL);
}

}  // namespace
