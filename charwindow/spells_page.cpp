/*
 * Fills two lists for the character's current class, both filtered by the ticked level boxes: the
 * spells it may still learn, kept in offered_, and the spells it knows followed by those its class
 * or a domain grants. Adding learns the offered entry that the selected item points at. Removing
 * forgets a known spell unless the entry is marked granted. Each change marks the character
 * changed, refills both lists and repaints. The painter draws a label beside each level box, the
 * total, and a per-day line that wraps inside the rectangle PerDayRect measures.
 */
#include "charwindow/spells_page.h"

#include <QPainter>

#include "character/character.h"
#include "charwindow/character_window.h"
#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/drag_lists.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"

namespace {

// Converts with fromStdString, which reads the bytes as UTF-8.
QString SpellsText(const std::string& s) { return QString::fromStdString(s); }

// Marks the known list's entries that the class or a domain grants.
constexpr int kGrantedSpellRole = Qt::UserRole + 1;

}  // namespace

RGCharSpells::RGCharSpells(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {
  setFont(controls::GuiFont());
  const int h = height();
  // These sizes only hold until the first resizeEvent, which lays the page out from its width.
  AvailableSpellsList = new controls::RGListSpells(this, kAvailableList, 5, 5, 175, h - 10);
  AvailableSpellsList->setSortingEnabled(true);
  KnownSpellsList = new controls::RGListCharSpells(this, kKnownList, 185, 5, 175, h - 10);
  KnownSpellsList->setSortingEnabled(true);
  // Every level box shares the id kLevelCheck, so ticking any one of them reaches the Refresh
  // response below.
  for (int n = 0; n < kSpellLevels; ++n)
    SpellLevelChecks[static_cast<std::size_t>(n)] =
        new controls::RGCheckBox(this, kLevelCheck, QStringLiteral("Spell Level"), 410, 20 * n + 5, 15, 15);
  SpellsExportButton =
      new controls::RGButton(this, kExportButton, controls::kNoKey, QStringLiteral("Export"), 10, 10, 65, 25);
  AvailableSpellsList->setToolTip(QStringLiteral("All the spells available"));
  KnownSpellsList->setToolTip(QStringLiteral("All the spells you have selected"));
  for (controls::RGCheckBox* box : SpellLevelChecks)
    box->setToolTip(QStringLiteral("All the spell levels that should be displayed - Check the levels"));
  auto& r = Responses();
  r.OnCommand(kAddSpell, [this] { CmAddSelectedSpell(); });
  r.OnCommand(kRemoveSpell, [this] { CmRemoveSelectedSpell(); });
  r.OnCommand(kLevelCheck, [this] { Refresh(); });
  r.OnCommand(kExportButton, [this] { CmExportSpells(); });
}

void RGCharSpells::EnterPage(PageEntry) { FillSpellLists(); }
void RGCharSpells::ConfigurationChanged(bool) { FillSpellLists(); }

// Entry n of the filter is the state of box n, so level n is shown exactly when its box is ticked.
SpellLevelFilter RGCharSpells::TickedLevels() const {
  SpellLevelFilter levels{};
  for (std::size_t n = 0; n < levels.size(); ++n) levels[n] = SpellLevelChecks[n]->isChecked();
  return levels;
}

void RGCharSpells::FillSpellLists() {
  // Clearing comes before the checks, so with no character or no current class (CurrentClass < 0)
  // both lists and offered_ end up empty, and no item keeps an index into an old offered_.
  AvailableSpellsList->clear();
  KnownSpellsList->clear();
  offered_.clear();
  character* c = GetCharacter();
  if (!c || c->CurrentClass < 0) return;
  const SpellLevelFilter levels = TickedLevels();
  offered_ = SpellsToLearn(*c, levels);
  for (std::size_t i = 0; i < offered_.size(); ++i) {
    auto* item = new QListWidgetItem(SpellsText(offered_[i].name));
    // Sorting reorders the rows, so each item carries its index into offered_ rather than relying
    // on its row.
    item->setData(Qt::UserRole, static_cast<int>(i));
    AvailableSpellsList->addItem(item);
  }
  for (const std::string& name : KnownSpellsShown(*c, levels)) KnownSpellsList->addItem(SpellsText(name));
  std::vector<std::string> granted = ClassSpellsGrantedShown(*c, levels);
  // Domain spells are appended to the class-granted ones; together they follow the known spells
  // and carry kGrantedSpellRole.
  for (std::string& label : DomainSpellsShown(*c, levels)) granted.push_back(std::move(label));
  for (const std::string& label : granted) {
    auto* item = new QListWidgetItem(SpellsText(label));
    item->setData(kGrantedSpellRole, true);
    KnownSpellsList->addItem(item);
  }
}

void RGCharSpells::CmAddSelectedSpell() {
  character* c = GetCharacter();
  QListWidgetItem* item = AvailableSpellsList->currentItem();
  if (!c || !item) return;
  const int at = item->data(Qt::UserRole).toInt();
  // Refuses an index outside offered_, which would otherwise be read past its end.
  if (at < 0 || at >= static_cast<int>(offered_.size())) return;
  LearnSpell(*c, offered_[static_cast<std::size_t>(at)]);
  MarkChanged();
  // Learning changes what may still be learned, so both lists and offered_ are rebuilt.
  FillSpellLists();
  update();
}

void RGCharSpells::CmRemoveSelectedSpell() {
  character* c = GetCharacter();
  QListWidgetItem* item = KnownSpellsList->currentItem();
  // The class or a domain grants these spells: there is nothing to forget.
  if (!c || !item || item->data(kGrantedSpellRole).toBool()) return;
  // The spell is named by the item's text and removed from the current class only.
  c->RemoveSpell(item->text().toStdString(), c->CurrentClass);
  MarkChanged();
  FillSpellLists();
  update();
}

void RGCharSpells::CmExportSpells() {
  if (RGCharacterMDIChild* window = GetCharacterWindow())
    platform::qt::RouteCommand(window, resources::CM_EXPORTSPELLSHEET);
}

void RGCharSpells::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  const int w = width();
  const int h = height();
  // On an 800-wide page, each list is 200 wide: the available list at x 5 and the known list at x
  // 210. The level boxes sit at x 410.
  AvailableSpellsList->setGeometry(5, 5, w / 4, h - 5);
  KnownSpellsList->setGeometry(w / 4 + 10, 5, w / 4, h - 5);
  for (int n = 0; n < kSpellLevels; ++n)
    SpellLevelChecks[static_cast<std::size_t>(n)]->setGeometry(w / 2 + 10, 20 * n + 5, 15, 15);
  // Box 9 ends at y 200, the total is drawn at 205, this button at 225 and the per-day text from
  // 260.
  SpellsExportButton->setGeometry(w / 2 + 10, 225, 65, 25);
}

QString RGCharSpells::PerDayLabel() const {
  character* c = GetCharacter();
  const std::string perDay = c ? c->GetSpellCountText(c->CurrentClass) : std::string();
  // Empty with no character or when the class has no count text; PaintPage then draws no per-day
  // line.
  if (perDay.empty()) return {};
  return QStringLiteral("Spells per day: %1 (caster level %2)")
      .arg(SpellsText(perDay))
      .arg(c->GetCasterLevel(c->CurrentClass, true));
}

namespace {

// The counts "4/5+1/5+1/..." are one word: a line may also break after each slash.
QString Breakable(QString text) { return text.replace(QLatin1Char('/'), QStringLiteral("/\u200B")); }

}  // namespace

QRect RGCharSpells::PerDayRect() const {
  const int left = width() / 2 + 10;
  // The max(1, ...) keeps the column a valid rectangle when the page is narrower than its left
  // edge or shorter than 260.
  const QRect column(left, 260, std::max(1, width() - left - 5), std::max(1, height() - 260));
  const QFontMetrics metrics(controls::LabelFont(12));
  // Uses the same font, flags and breakable text as PaintPage, so the measured rectangle is the
  // one the text fills.
  return metrics.boundingRect(column, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Breakable(PerDayLabel()));
}

QString RGCharSpells::LevelLabel(int level) const {
  character* c = GetCharacter();
  // Too many known spells take precedence over the count remaining; for example, one over at level
  // 2 gives "Level 2 Spells (1 too many)".
  if (const int over = c ? c->GetSpellsKnownOver(c->CurrentClass, level) : 0; over > 0)
    return QStringLiteral("Level %1 Spells (%2 too many)").arg(level).arg(over);
  const int left = c ? c->GetSpellsKnownLeft(c->CurrentClass, level) : -1;
  // A count of -1 left means no count applies, so only the level is shown.
  if (left == -1) return QStringLiteral("Level %1 Spells").arg(level);
  return QStringLiteral("Level %1 Spells (%2 remaining)").arg(level).arg(left);
}

QString RGCharSpells::TotalLabel() const {
  character* c = GetCharacter();
  const int total = c ? c->CountSpells(c->CurrentClass) : 0;
  // With no spells known and 3 spellbook spells left, this yields "Total: None (3 left to learn)".
  QString label = total > 0 ? QStringLiteral("Total: %1").arg(total) : QStringLiteral("Total: None");
  // A spellbook's spells still to learn, as a sorcerer's levels count theirs.
  if (const int left = c ? c->GetSpellbookSpellsLeft(c->CurrentClass) : -1; left >= 0)
    label += QStringLiteral(" (%1 left to learn)").arg(left);
  return total > 0 ? label + QStringLiteral("   ") : label;
}

void RGCharSpells::PaintPage(QPainter& painter) {
  // The labels start 30 right of the level boxes, and row n at y 20n+5 lines up with box n.
  const int x = width() / 2 + 40;
  for (int n = 0; n < kSpellLevels; ++n) DrawLabel(painter, x, 20 * n + 5, LevelLabel(n));
  DrawLabel(painter, x, 205, TotalLabel());
  if (const QString perDay = PerDayLabel(); !perDay.isEmpty()) {
    // A caster of every spell level has a long line: it wraps at the page's edge.
    painter.setFont(controls::LabelFont(12));
    painter.setPen(controls::FontColor());
    painter.drawText(PerDayRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Breakable(perDay));
  }
}
