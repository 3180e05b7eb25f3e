// Key events, pointer focus and the print preview's view register input devices
// with the application; they must go before the process's static teardown, which
// destroys the device registry ahead of the test program's one application.
#include <QInputDevice>
#include <gtest/gtest.h>

#include "tests/support/qt_test_application.h"

namespace {

class InputDevicesEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!QCoreApplication::instance()) return;
    for (QInputDevice* device : QCoreApplication::instance()->findChildren<QInputDevice*>()) delete device;
  }
};

[[maybe_unused]] auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new InputDevicesEnvironment);

}  // namespace
