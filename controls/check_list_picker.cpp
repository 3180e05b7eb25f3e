/*
 * RGListPick ticks rows from a working copy of the selection and reads every tick back only on
 * Okay, writing the result through the caller's vector. RGFlagPick instead follows each
 * RGM_CHECKCHANGED from its list into a working mask and stores it through the caller's pointer on
 * Okay. Both keep references to the caller's name lists, which must outlive the window. Select All
 * and Deselect All rewrite the working copy and rebuild the list from it.
 */
#include "controls/check_list_picker.h"

#include <QResizeEvent>
#include <algorithm>

#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "platform/case_fold.h"

namespace controls {
namespace {

// Names are at most 255 characters, as the lists show and read them back.
std::string Cut(const std::string& text) { return QString::fromStdString(text).left(255).toStdString(); }

// The first name equal to the text, ignoring case.
std::vector<std::string>::iterator FindNoCase(std::vector<std::string>& names, const std::string& text) {
  return std::find_if(names.begin(), names.end(), [&](const std::string& n) { return platform::EqualsNoCase(n, text); });
}

bool HoldsNoCase(std::vector<std::string>& names, const std::string& text) {
  return FindNoCase(names, text) != names.end();
}

}  // namespace

RGListPick::RGListPick(QWidget* parent, const std::vector<std::string>& items, std::vector<std::string>& selection,
                       const QString& title, bool sorted)
    : RGFrameWindow(parent, 50, 50, 360, 375, title),
      items_(items),
      selection_(selection),
      working_(selection) {
  list_ = new RGCheckList(this, kPickCheckList, 5, 5, 350, 275);
  list_->Sorted = sorted;
  selectAll_ = new RGButton(this, CM_SELECTALL, kNoKey, QStringLiteral("Select &All"), 220, 300, 65, 20);
  deselectAll_ = new RGButton(this, CM_DESELECTALL, kNoKey, QStringLiteral("&Deselect All"), 320, 300, 65, 20);
  // The interface font, in which "&Deselect All" fits its 65 pixels.
  for (RGButton* button : {OkayButton(), CancelButton(), selectAll_, deselectAll_}) button->setFont(GuiFont());
  Responses().OnCommand(CM_SELECTALL, [this] { CmSelectAll(); });
  Responses().OnCommand(CM_DESELECTALL, [this] { CmDeselectAll(); });
  FillList();
}

void RGListPick::FillList() {
  list_->DeleteAllItems();
  // Item number i + 1 lets a click report position i without a text search.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    std::string name = Cut(items_[i]);
    int image = HoldsNoCase(working_, name) ? kTicked : kUnticked;
    list_->AddItem(name, image, nullptr, static_cast<std::uint32_t>(i + 1));
  }
}

void RGListPick::CmOk() {
  // Any is dropped first so it never sits beside real names, and it is put back below when nothing
  // is left ticked.
  if (auto any = FindNoCase(working_, kAnyName); any != working_.end()) working_.erase(any);
  // Names in the working copy that match no row stay untouched. Each row adds its name when ticked
  // and missing, and removes it when unticked and present.
  const int count = std::min(list_->topLevelItemCount(), static_cast<int>(items_.size()));
  for (int i = 0; i < count; ++i) {
    CheckListItem item = RGCheckList::GetNodeItem(list_->topLevelItem(i));
    auto found = FindNoCase(working_, item.text);
    if (RGCheckList::IsChecked(item) && found == working_.end()) working_.push_back(item.text);
    if (!RGCheckList::IsChecked(item) && found != working_.end()) working_.erase(found);
  }
  if (working_.empty()) working_.push_back(kAnyName);
  selection_ = working_;
  RGFrameWindow::CmOk();
}

void RGListPick::CmSelectAll() {
  for (const std::string& name : items_)
    if (!HoldsNoCase(working_, name)) working_.push_back(name);
  list_->hide();
  FillList();
  list_->show();
}

void RGListPick::CmDeselectAll() {
  working_.clear();
  list_->hide();
  FillList();
  list_->show();
}

void RGListPick::resizeEvent(QResizeEvent* event) {
  RGFrameWindow::resizeEvent(event);
  const int w = width();
  const int h = height();
  list_->setGeometry(5, 5, w - 20, h - 85);
  // Four 65-wide buttons in a row, 80 apart and 75 pixels above the bottom. At 375 high, the list
  // is 290 tall and the buttons sit at y 300.
  const int x[] = {5, 85, 165, 245};
  RGButton* buttons[] = {OkayButton(), CancelButton(), selectAll_, deselectAll_};
  for (int i = 0; i < 4; ++i) buttons[i]->setGeometry(x[i], h - 75, 65, 28);
  update();
}

RGFlagPick::RGFlagPick(QWidget* parent, std::uint32_t* mask, const std::vector<std::string>& names)
    : RGFlagPick(parent, mask, names, QStringLiteral("Flag Selection")) {}

RGFlagPick::RGFlagPick(QWidget* parent, std::uint32_t* mask, const std::vector<std::string>& names,
                       const QString& title)
    : RGFrameWindow(parent, 50, 50, 260, 375, title), mask_(mask), working_(mask ? *mask : 0), names_(names) {
  list_ = new RGCheckList(this, kPickCheckList, 5, 5, 250, 275);
  Responses().OnMessage(RGM_CHECKCHANGED, [this](WPARAM id, LPARAM packed) { return EvCheckChanged(id, packed); });
  FillList();
}

void RGFlagPick::FillList() {
  list_->DeleteAllItems();
  for (std::size_t i = 0; i < names_.size(); ++i) {
    // Bit i % 32 ticks name i, so names 0 and 32 share bit 0.
    const bool set = (working_ >> (i % 32)) & 1u;
    // Item number 0, so a click's position comes from the first top-level item with the same text.
    list_->AddItem(Cut(names_[i]), set ? kTicked : kUnticked, nullptr, 0);
  }
}

LRESULT RGFlagPick::EvCheckChanged(WPARAM id, LPARAM packed) {
  // Reports from other controls are answered with 1 and ignored.
  if (id != kPickCheckList) return 1;
  const auto position = static_cast<std::uint32_t>(packed & 0xFFFF);
  // Example: 0x10003 is position 3 with picture 1, which sets bit 0x8. Picture 0 clears that bit,
  // and any other picture leaves the mask alone.
  const auto state = static_cast<std::uint32_t>(packed >> 16) & 0xFFFF;
  const std::uint32_t bit = 1u << (position % 32);
  if (state == 1) working_ |= bit;
  if (state == 0) working_ &= ~bit;
  return 1;
}

void RGFlagPick::CmOk() {
  if (mask_) *mask_ = working_;
  RGFrameWindow::CmOk();
}

void RGFlagPick::resizeEvent(QResizeEvent* event) {
  RGFrameWindow::resizeEvent(event);
  list_->setGeometry(5, 5, width() - 20, height() - 85);
  update();
}

RGAlignmentPick::RGAlignmentPick(QWidget* parent, std::uint32_t* mask, const std::vector<std::string>& alignmentNames)
    : RGFlagPick(parent, mask, alignmentNames, QStringLiteral("Alignment Selection")) {}

}  // namespace controls
