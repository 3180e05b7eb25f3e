// Input devices made while the tests click and type belong to the application, which
// lives until the program's static objects go; they are dropped while Qt is whole.
#include <QCoreApplication>
#include <QInputDevice>
#include <gtest/gtest.h>

namespace {

class DropInputDevices : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!QCoreApplication::instance()) return;
    for (const QInputDevice* device : QInputDevice::devices())
      if (device->parent() == QCoreApplication::instance()) delete const_cast<QInputDevice*>(device);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new DropInputDevices);

}  // namespace
