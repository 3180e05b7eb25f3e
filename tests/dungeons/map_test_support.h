#pragma once
// Small maps for the map tests: a fixture with a known extent and a view that
// records what the document tells it.
#include <utility>
#include <vector>

#include "dungeons/map_document.h"
#include "tests/support/vellumar_test.h"

class MapTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    savedExtent_ = gMapExtent;
    gMapExtent = {0, 0, 816, 960};
  }
  void TearDown() override {
    gMapExtent = savedExtent_;
    VellumarTest::TearDown();
  }

  // A closed box room (five points) with its bounds and fill region.
  static TLine Box(int left, int top, int right, int bottom, int roomNumber = 0) {
    TLine line;
    line.points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    line.roomNumber = roomNumber;
    line.UpdateRegion();
    return line;
  }

  // Records the notifications of a document.
  struct RecordingView {
    explicit RecordingView(TDrawDocument& doc) {
      doc.AddListener([this](int event, int arg) { seen.emplace_back(event, arg); });
    }
    std::vector<std::pair<int, int>> seen;
  };

 private:
  TRect savedExtent_;
};
