// The mark each running copy keeps on its data folder: however close together
// two copies start, at least one is told of the other, and both keep the folder
// marked for as long as they run.
#include "platform/folder_use_mark.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/vellumar_test.h"

namespace {

using platform::FolderUseMark;

class FolderUseMarkTest : public VellumarTest {
 protected:
  bool ACopyStartedNowIsTold() const { return FolderUseMark(Folder()).SharedWithAnother(); }
};

TEST_F(FolderUseMarkTest, ACopyIsToldOfTheCopiesRunningAndTheirEndFreesTheFolder) {
  EXPECT_FALSE(ACopyStartedNowIsTold());
  {
    const FolderUseMark first(Folder());
    EXPECT_FALSE(first.SharedWithAnother());
    const FolderUseMark second(Folder());
    EXPECT_TRUE(second.SharedWithAnother());
    EXPECT_TRUE(ACopyStartedNowIsTold());
  }
  EXPECT_FALSE(ACopyStartedNowIsTold());
}

// The second copy starts at the worst moment of the first's start: its mark
// taken, its look at the others not yet made. At least one of them is told, and
// whichever ends first, a copy started then is told of the other.
TEST_F(FolderUseMarkTest, TwoCopiesStartedTogetherBothKeepTheFolderMarked) {
  for (const bool firstEndsFirst : {true, false}) {
    SCOPED_TRACE(firstEndsFirst ? "the first ends first" : "the second ends first");
    std::optional<FolderUseMark> first;
    std::optional<FolderUseMark> second;
    FolderUseMark::BeforeNextLook([&] { second.emplace(Folder()); });
    first.emplace(Folder());
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(first->SharedWithAnother() || second->SharedWithAnother());
    (firstEndsFirst ? first : second).reset();
    EXPECT_TRUE(ACopyStartedNowIsTold());
    first.reset();
    second.reset();
    EXPECT_FALSE(ACopyStartedNowIsTold());
  }
}

}  // namespace
