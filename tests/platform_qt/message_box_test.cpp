// A message box keeps its buttons on the screen, however long its text: a
// long text scrolls within the box, a short one stands as it is.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/qt_message_box.h"
#include "platform/ui_services.h"
#include "tests/support/qt_test_application.h"

using namespace platform::qt;

namespace {

struct Seen {
  bool scrolls = false;
  bool buttonOnScreen = false;
  QString labelText;
};

// Shows the box, looks at it as the user would, then presses its first button.
Seen ShowAndLook(const std::string& text) {
  TestApplication();
  Seen seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    seen.scrolls = box->findChild<QScrollArea*>() != nullptr;
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label) seen.labelText = label->text();
    QAbstractButton* button = box->buttons().front();
    const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    seen.buttonOnScreen = box->height() <= screen.height() && screen.contains(buttonOnScreen);
    button->click();
  });
  EXPECT_EQ(ShowMessageBox(nullptr, text, "Vellumar", platform::MB_OK), platform::IDOK);
  return seen;
}

}  // namespace

TEST(MessageBoxTest, ALongTextScrollsWithinTheBoxAndItsButtonStaysOnTheScreen) {
  std::string text = "These files were made again:";
  for (int i = 0; i < 200; ++i) text += "\nClasses/Classdefault35Fighter" + std::to_string(i) + ".xml";
  const Seen seen = ShowAndLook(text);
  EXPECT_TRUE(seen.scrolls);
  EXPECT_TRUE(seen.buttonOnScreen);
  EXPECT_EQ(seen.labelText.toStdString(), text) << "the whole text is there to scroll through";
}

TEST(MessageBoxTest, AShortTextStandsWithoutAScroll) {
  const Seen seen = ShowAndLook("Vellumar successfully loaded");
  EXPECT_FALSE(seen.scrolls);
  EXPECT_TRUE(seen.buttonOnScreen);
}
