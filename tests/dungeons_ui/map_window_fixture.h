#pragma once
// A map document with its drawing view on Qt's offscreen platform, the map's
// pictures written into the test's program folder.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>

#include "dungeons/map_document.h"
#include "dungeons/ui/map_pictures.h"
#include "dungeons/ui/map_view.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

class MapWindowTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
    savedExtent_ = gMapExtent;
    dungeons::WriteMissingMapPictures(Folder());
  }
  void TearDown() override {
    view.reset();
    gMapExtent = savedExtent_;
    VellumarTest::TearDown();
  }

  // The drawing view on `doc`, shown with a viewport of about width x height.
  dungeons::TDrawView& MakeView(int width = 600, int height = 500) {
    view = std::make_unique<dungeons::TDrawView>(doc, nullptr, Folder());
    view->resize(width, height);
    view->show();
    QApplication::processEvents();
    return *view;
  }

  // A closed box room with its bounds and fill region.
  static TLine Room(int left, int top, int right, int bottom, int floor = 0, int roomNumber = 0) {
    TLine line;
    line.points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    line.floor = floor;
    line.roomNumber = roomNumber;
    line.UpdateRegion();
    return line;
  }

  static TThing Thing(int type, int x, int y) {
    TThing thing;
    thing.type = type;
    thing.SetPosition(x, y);
    return thing;
  }

  // Mouse on the view's drawing area; points are pixels of the window.
  void Press(const QPoint& at) { QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at); }
  void Move(const QPoint& at) { QTest::mouseMove(view->viewport(), at); }
  void Release(const QPoint& at) { QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at); }
  void Click(const QPoint& at) {
    Press(at);
    Release(at);
  }
  void Run(int id) { view->Responses().RunCommand(id); }

  TDrawDocument doc;
  std::unique_ptr<dungeons::TDrawView> view;

 private:
  TRect savedExtent_;
};
