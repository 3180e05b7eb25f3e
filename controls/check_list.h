#pragma once
// A tree whose item pictures are check boxes: a click on an item's picture ticks or
// unticks it and tells the page at once. The skill list shows a character's skills
// with pictures for class, cross-class, unavailable and ranked skills.
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/grid_messages.h"
#include "platform/qt/response_table.h"

namespace controls {

// Pictures of the check list, by index.
enum CheckImage {
  kUnticked = 0,
  kTicked = 1,
  kTickedToo = 2,
  kClassSkill = 4,
  kCrossClassSkill = 5,
  kSkillNotAllowed = 6,
  kClassSkillRanked = 7,
  kCrossClassSkillRanked = 8,
};

// A copy of an item as the lookups hand it out.
struct CheckListItem {
  std::string text;
  int image = 0;
  int selectedImage = 0;
  std::uint32_t itemData = 0;
  int children = 0;
};

class RGCheckList : public QTreeWidget, public platform::qt::CommandTarget {
  Q_OBJECT

 public:
  RGCheckList(QWidget* parent, int id, int x, int y, int width, int height);

  int Id() const { return id_; }
  bool Sorted = false;

  // Inserts under the top-level item whose text up to " [Rank" equals the parent
  // text (ignoring case), else at top level; in order when Sorted. Returns 1.
  int AddItem(const std::string& text, int image, const char* parentText, std::uint32_t itemData);
  std::optional<CheckListItem> GetItem(int position) const;
  static CheckListItem GetNodeItem(const QTreeWidgetItem* node);
  // The top-level item whose whole text equals the text, ignoring case.
  QTreeWidgetItem* FindItem(const std::string& text) const;
  // Depth first, the first item whose text is not less than the text (ignoring case).
  std::optional<CheckListItem> FindItemAtOrAfter(const std::string& text) const;
  // Depth first, the first item whose text up to " [Rank" equals the name (ignoring case).
  QTreeWidgetItem* FindLabelItem(const std::string& name) const;
  static bool IsChecked(const CheckListItem& item) { return item.image == kTicked || item.image == kTickedToo; }
  bool SetSelectedItem(const std::string& text, int image);
  bool SetItemImage(int position, int image);
  int SetImageByText(const std::string& text, int image);
  void DeleteAllItems() { clear(); }

  static int NodeImage(const QTreeWidgetItem* node);
  static void SetNodeImage(QTreeWidgetItem* node, int image);
  // The name an item's text shows: the text up to " [Rank", the whole text without it.
  static std::string_view NameOfLabel(std::string_view text);
  // Where a node's picture is drawn, in viewport coordinates.
  QRect ImageRect(const QTreeWidgetItem* node) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // A new item, in no tree yet.
  static QTreeWidgetItem* MakeItem(const std::string& text, int image, std::uint32_t itemData);

 private:
  int id_;
};

// What the skill list needs to know of a character, per configured skill.
struct SkillStanding {
  // Class-skill kind for the class the skills page shows: <= 0 not allowed, 1 class skill, else cross-class.
  std::function<int(int skill)> classKind;
  std::function<double(int skill)> ranks;  // with racial ranks
  std::function<int(int skill)> racialRanks;
};

struct SkillListRow;

class RGSkillList : public RGCheckList {
  Q_OBJECT

 public:
  using RGCheckList::RGCheckList;
  // Rebuilds the list from the configuration's skills. When the rows come out
  // as the list already holds them (the same skills under the same groups),
  // only the texts and pictures that changed are written.
  void Fill(const SkillStanding& character, bool raceView);

 private:
  void Show(const std::vector<std::unique_ptr<SkillListRow>>& tops);
};

}  // namespace controls
