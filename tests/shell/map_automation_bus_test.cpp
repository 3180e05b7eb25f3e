// The map document's automation class as a controller sees it through the
// adaptor's properties and methods.
#include <gtest/gtest.h>

#include "shell/map_automation_bus.h"
#include "tests/support/vellumar_test.h"

namespace {

class MapAutomationBus : public VellumarTest {
 protected:
  TDrawDocument doc;
  TDrawDocBus bus{doc};
};

TEST_F(MapAutomationBus, MembersReachTheDocument) {
  bus.setProperty("PenSize", QVariant::fromValue<short>(0));
  EXPECT_EQ(bus.property("PenSize").value<short>(), 0);
  EXPECT_EQ(doc.currentLine->penSize, 1);
  bus.setProperty("PenColor", 0x00FF00);
  EXPECT_EQ(bus.property("PenColor").toInt(), 0x00FF00);

  ASSERT_TRUE(QMetaObject::invokeMethod(&bus, "AddPoint", Q_ARG(short, 3), Q_ARG(short, 4)));
  ASSERT_TRUE(QMetaObject::invokeMethod(&bus, "AddPoint", Q_ARG(short, -7), Q_ARG(short, 9)));
  ASSERT_TRUE(QMetaObject::invokeMethod(&bus, "AddLine"));
  ASSERT_EQ(doc.LineCount(), 1);
  EXPECT_EQ(doc.lines[0]->points, (std::vector<TPoint>{{3, 4}, {-7, 9}}));
  EXPECT_EQ(doc.lines[0]->penColor, 0x00FF00u);
  EXPECT_TRUE(doc.IsDirty());

  EXPECT_EQ(bus.property("Application").value<QDBusObjectPath>().path(), QStringLiteral("/Application"));
  EXPECT_EQ(TDrawDocBus::PathFor(3), QStringLiteral("/Documents/3"));
}

TEST_F(MapAutomationBus, ReleaseGoesToTheOwner) {
  std::vector<int> released;
  bus.Release(2);  // no owner yet: nothing happens
  bus.SetRelease([&](int value) { released.push_back(value); });
  bus.Release(2);
  bus.Release(0);
  EXPECT_EQ(released, (std::vector<int>{2, 0}));
}

}  // namespace
