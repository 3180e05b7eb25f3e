#pragma once
// Characters built on the shipped d20 rules (data/default.vmc) for the printed
// sheet, and lookups in the display list their pages draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "platform/recording_canvas.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class SheetTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
    gConfigData->NameShippedRuleSet();
  }

  static int ClassIndex(const std::string& name) { return gConfigData->FindClass(name, false); }

  // A human with the six scores in order and levels taken class by class.
  static void Build(character& c, const std::vector<int>& scores,
                    const std::vector<std::pair<std::string, int>>& levels) {
    c.Race = *gConfigData->RaceByName("Human");
    c.ApplyRaceAdjustments();
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    for (const auto& [name, count] : levels) {
      c.CurrentClass = ClassIndex(name);
      for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(c.AddLevel(ClassIndex(name))) << name;
        c.AddClassFreeFeats(ClassIndex(name));  // what the character window does after each level
      }
    }
  }

  // Adds one item of the named object in an equip state; its position.
  static int Give(character& c, const std::string& object, int equipState = kEquipNone) {
    c.ItemsCarried.AddObjectByName(object, false, true, c.Size, 1);
    const int at = c.ItemsCarried.Count() - 1;
    EXPECT_GE(at, 0) << object;
    if (equipState != kEquipNone) c.ItemsCarried.SetEquipState(at, equipState);
    return at;
  }

  // A new object of the configuration, as a rules file could define it.
  static std::string AddObject(const std::string& name, int kind, const std::vector<int>& values, int weight) {
    Obj_Data object(name);
    object.Kind = kind;
    object.ValueCount = static_cast<int>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) object.Values[i] = values[i];
    object.Weight = weight;
    gConfigData->Objects.push_back(object);
    return name;
  }

  using Op = platform::CanvasOp;

  // The text drawn in a rectangle whose top-left corner is (x, y); null when none.
  static const Op* TextInRectAt(const platform::RecordingCanvas& dc, int left, int top) {
    for (const Op& op : dc.Ops())
      if (op.What == Op::Kind::TextInRect && op.Rect.Left == left && op.Rect.Top == top) return &op;
    return nullptr;
  }
  // The value text of the box whose frame starts at (x, y).
  static std::string BoxValue(const platform::RecordingCanvas& dc, int x, int y) {
    const Op* op = TextInRectAt(dc, x + 2, y);
    return op ? op->Text : std::string("<none>");
  }
  // The text written at exactly (x, y).
  static const Op* TextAtPoint(const platform::RecordingCanvas& dc, int x, int y) {
    for (const Op& op : dc.Ops())
      if (op.What == Op::Kind::TextAt && op.Rect.Left == x && op.Rect.Top == y) return &op;
    return nullptr;
  }
  // Frames of that size, in drawing order.
  static std::vector<const Op*> Frames(const platform::RecordingCanvas& dc, int w, int h) {
    std::vector<const Op*> found;
    for (const Op& op : dc.Ops())
      if (op.What == Op::Kind::Rectangle && op.Rect.Right - op.Rect.Left == w && op.Rect.Bottom - op.Rect.Top == h)
        found.push_back(&op);
    return found;
  }
};
