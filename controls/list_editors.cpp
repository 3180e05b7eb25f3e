#include "controls/list_editors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "controls/grid_control.h"
#include "controls/list_window.h"
#include "controls/number_entry.h"
#include "platform/case_fold.h"
#include "platform/qt/command_router.h"

namespace controls {
namespace {

// Escape (which cancels) and Enter end an in-place edit by giving the focus back
// to the list; true when the key was one of them.
bool EndsEditByKey(QKeyEvent* event, QWidget* list, bool& cancelled) {
  const bool escape = event->key() == Qt::Key_Escape;
  if (!escape && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  if (escape) cancelled = true;
  list->setFocus(Qt::OtherFocusReason);
  return true;
}

constexpr int kEditedTextChars = 127;
// The largest number a spin cell takes while it is typed: nine digits.
constexpr int kTypedDigitsLimit = 999999999;

std::string FirstChars(const QString& text, int count) {
  QString cut = text.left(count);
  if (cut.size() == count && cut.back().isHighSurrogate()) cut.chop(1);
  return cut.toStdString();
}

bool IsEnterOrEscape(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

// Enter and Escape belong to the editor: no shortcut or dialog button sees them.
bool ClaimEditKeys(QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!IsEnterOrEscape(key)) return false;
  event->accept();
  return true;
}

}  // namespace

void SendEndLabelEdit(RGListWindow* list, int row, int column, const std::string* text) {
  NMLVDISPINFO info;
  info.hdr.hwndFrom = list;
  info.hdr.idFrom = kCellEditorId;
  info.hdr.code = LVN_ENDLABELEDIT;
  info.item.mask = LVIF_ENDEDIT_MASK;
  info.item.iItem = row;
  info.item.iSubItem = column;
  if (text) {
    info.item.pszText = text->c_str();
    info.item.cchTextMax = static_cast<int>(QString::fromStdString(*text).size());
  }
  if (list && list->Grid())
    platform::qt::SendMessage(list->Grid(), WM_NOTIFY, kGridListId, reinterpret_cast<LPARAM>(&info));
}

// ---- drop-down ----

RGListCombo::RGListCombo(RGListWindow* list, int row, int column, bool sorted, std::string oldText)
    : QComboBox(list->viewport()), CellEditState(list, row, column), sorted_(sorted),
      oldText_(std::move(oldText)) {
  setObjectName(QStringLiteral("RGListCombo"));
  setMaxVisibleItems(8);
  connect(this, &QComboBox::activated, this, [this](int) { list_->ComboSelEndOk(); });
}

int RGListCombo::AddString(const std::string& text) {
  int at = count();
  if (sorted_) {
    for (int i = 0; i < count(); ++i) {
      if (platform::CompareNoCase(itemText(i).toStdString(), text) > 0) {
        at = i;
        break;
      }
    }
  }
  int before = currentIndex();
  insertItem(at, QString::fromStdString(text));
  // A new entry is never selected by itself: the grid chooses the cell's entry.
  if (before < 0) setCurrentIndex(-1);
  return at;
}

void RGListCombo::SetSelIndex(int index) {
  selIndex_ = index;
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

int RGListCombo::SelectString(const std::string& text) {
  for (int i = 0; i < count(); ++i) {
    if (platform::EqualsNoCase(itemText(i).toStdString(), text)) {
      SetSelIndex(i);
      return i;
    }
  }
  return -1;
}

void RGListCombo::EndEdit() {
  // A cancelled drop-down gives back what the cell held, so Escape never erases a value.
  std::string text;
  if (cancelled_) {
    text = oldText_;
  } else if (currentIndex() >= 0) {
    text = currentText().toStdString();
  } else {
    text = "None";
  }
  SendEndLabelEdit(list_, row_, column_, &text);
}

bool RGListCombo::event(QEvent* event) {
  if (ClaimEditKeys(event)) return true;
  return QComboBox::event(event);
}

void RGListCombo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cancelled_ = true;
    list_->CloseComboEditor();
    list_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    list_->CloseComboEditor();
    list_->setFocus(Qt::OtherFocusReason);
    return;
  }
  QComboBox::keyPressEvent(event);
}

void RGListCombo::hidePopup() {
  QComboBox::hidePopup();
  // The pick is stored after the popup closes, so the close-up comes once the
  // selection has been made.
  QPointer<RGListWindow> list(list_);
  QPointer<RGListCombo> self(this);
  QTimer::singleShot(0, list_, [list, self] {
    if (list && self && list->ComboEditor() == self) list->ComboCloseUp();
  });
}

// ---- text field ----

RGListText::RGListText(RGListWindow* list, int row, int column)
    : QLineEdit(QStringLiteral("Text"), list->viewport()), CellEditState(list, row, column) {
  setObjectName(QStringLiteral("RGListText"));
  setMaxLength(1024);
}

bool RGListText::event(QEvent* event) {
  if (ClaimEditKeys(event)) return true;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      // The grid may open the next cell, which takes the focus and so ends this edit.
      platform::qt::SendMessage(list_, RGM_CELLTAB, 0, PackCell(row_, column_));
      return true;
    }
  }
  return QLineEdit::event(event);
}

void RGListText::keyPressEvent(QKeyEvent* event) {
  if (!EndsEditByKey(event, list_, cancelled_)) QLineEdit::keyPressEvent(event);
}

void RGListText::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;
  End();
}

void RGListText::End() {
  if (!BeginEnd()) return;
  std::string text;
  if (cancelled_) {
    text = FirstChars(QString::fromStdString(oldText_), kEditedTextChars);
    setText(QString::fromStdString(text));
  } else {
    text = FirstChars(this->text(), kEditedTextChars);
  }
  SendEndLabelEdit(list_, row_, column_, &text);
  hide();
  deleteLater();
}

// ---- number field ----

RGListSpinner::RGListSpinner(RGListWindow* list, int cancelValue, int row, int column)
    : QSpinBox(list->viewport()), CellEditState(list, row, column) {
  setObjectName(QStringLiteral("RGListSpinner"));
  // The box itself takes any number of up to nine digits: the cell's range is
  // checked when the edit ends, so a number too large is refused, not cut short.
  setRange(-kTypedDigitsLimit, kTypedDigitsLimit);
  setValue(cancelValue);
}

void RGListSpinner::stepBy(int steps) {
  long long next = static_cast<long long>(value()) + steps;
  if (range_.maximum) next = std::min<long long>(next, *range_.maximum);
  if (range_.minimum) next = std::max<long long>(next, *range_.minimum);
  setValue(static_cast<int>(next));
  selectAll();
}

QAbstractSpinBox::StepEnabled RGListSpinner::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (!range_.maximum || value() < *range_.maximum) enabled |= StepUpEnabled;
  if (!range_.minimum || value() > *range_.minimum) enabled |= StepDownEnabled;
  return enabled;
}

bool RGListSpinner::event(QEvent* event) {
  if (ClaimEditKeys(event)) return true;
  return QSpinBox::event(event);
}

void RGListSpinner::keyPressEvent(QKeyEvent* event) {
  if (!EndsEditByKey(event, list_, cancelled_)) QSpinBox::keyPressEvent(event);
}

void RGListSpinner::focusOutEvent(QFocusEvent* event) {
  QSpinBox::focusOutEvent(event);  // takes in a typed number
  if (event->reason() == Qt::PopupFocusReason) return;
  QWidget* next = QApplication::focusWidget();
  if (next && isAncestorOf(next)) return;  // the spinner's own field: the edit goes on
  End();
}

void RGListSpinner::End() {
  if (!BeginEnd()) return;
  if (!cancelled_ && !range_.Holds(value())) {
    const QTreeWidgetItem* header = list_->headerItem();
    RefuseNumber(header ? header->text(column_) : QString(), range_);
    cancelled_ = true;
  }
  if (cancelled_) {
    SendEndLabelEdit(list_, row_, column_, nullptr);
  } else {
    std::string text = std::to_string(value());
    SendEndLabelEdit(list_, row_, column_, &text);
  }
  hide();
  deleteLater();
}

}  // namespace controls
