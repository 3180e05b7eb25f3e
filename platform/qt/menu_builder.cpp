/*
 * Turns a flat list of menu lines, each with a depth, into a Qt menu bar whose entries are the
 * frame's shared command actions. Each popup asks CommandActions to refresh its actions just
 * before it shows. Shortcuts come from the accelerator table, with the menu text's own accelerator
 * part as a fallback, and accelerator-only commands are attached to the bar's parent widget.
 */
#include "platform/qt/menu_builder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "platform/qt/command_actions.h"

namespace platform::qt {

MenuText SplitMenuText(std::string_view text) {
  auto cut = text.find('\t');
  // A tab is looked for before '\b', so "&Open\tCtrl+O" splits into "&Open" and "Ctrl+O"; with
  // neither, the whole text is the caption.
  if (cut == std::string_view::npos) cut = text.find('\b');
  if (cut == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, cut)), std::string(text.substr(cut + 1))};
}

namespace {

QKeySequence ShortcutFor(int id, const MenuText& text, std::span<const resources::Accelerator> accelerators) {
  QList<QKeySequence> keys;
  for (const auto& a : accelerators)
    if (a.id == id) keys.push_back(QKeySequence(QString::fromUtf8(a.keys.data(), static_cast<int>(a.keys.size()))));
  // Of several table entries for one id, only the first key sequence is used.
  if (!keys.empty()) return keys.front();
  return QKeySequence(QString::fromStdString(text.accelerator));
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, std::span<const resources::MenuLine> lines,
                  std::span<const resources::Accelerator> accelerators, CommandActions& actions) {
  std::vector<QMenu*> open;  // the popup of each depth
  for (const auto& line : lines) {
    // Cutting the stack to the line's depth closes the popups of deeper levels. A depth-0 line
    // goes on the bar itself, and a depth-1 line goes into the most recent top-level popup.
    open.resize(static_cast<std::size_t>(line.depth));
    QMenu* parent = open.empty() ? nullptr : open.back();
    auto text = SplitMenuText(line.text);
    QString caption = QString::fromStdString(text.caption);
    if (line.id == resources::kPopup) {
      QMenu* menu = parent ? parent->addMenu(caption) : bar.addMenu(caption);
      QObject::connect(menu, &QMenu::aboutToShow, &actions, [menu, &actions] { actions.Refresh(menu); });
      open.push_back(menu);
    } else if (line.id == resources::kSeparator) {
      if (parent) parent->addSeparator();
    } else {
      QAction* action = actions.Action(line.id);
      action->setText(caption);
      action->setShortcut(ShortcutFor(line.id, text, accelerators));
      if (parent) parent->addAction(action);
      else bar.addAction(action);
    }
  }
  // Accelerators of commands no menu shows still work through the frame.
  for (const auto& a : accelerators) {
    // Ids already found among the actions are skipped. Each remaining id gets an action with its
    // table shortcut, added to the bar's parent widget so the key works without a menu entry.
    if (actions.Find(a.id)) continue;
    QAction* action = actions.Action(a.id);
    action->setShortcut(QKeySequence(QString::fromUtf8(a.keys.data(), static_cast<int>(a.keys.size()))));
    bar.parentWidget()->addAction(action);
  }
}

}  // namespace platform::qt
