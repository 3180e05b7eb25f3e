/*
 * A dialog that picks one creature name from the creature database, narrowed by search text, a
 * challenge-rating band, a source row and ticked climates/terrains. A change of the search text,
 * either track, the source row, a climate tick or the template box calls FillMonsterList, which
 * rebuilds the whole list and enables Select only while a row is selected. Select or a double
 * click stores the current row's text in picked_ and closes; RunMonsterPick returns that name, or
 * none on cancel or an empty pick. InstallMonsterPicker hands RunMonsterPick to the creature
 * database as its picker.
 */
#include "creatures/ui/monster_pick.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>

#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/track_bar.h"
#include "creatures/monster_filter.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

// The starting top of the challenge-rating band, set on the maximum track in the constructor.
constexpr int kMonsterPickInitialMaximum = 35;

}  // namespace

RGMonsterPick::RGMonsterPick(QWidget* parent, const RGClimateTerrains* environment, bool templates,
                             const QString& caption)
    : controls::RGFrameWindow(parent, 50, 50, 500, 480, caption),
      search_(new controls::RGDataEdit(this, kSearchId, QString(), QString(), 10, 5, 120, 20, 50)),
      minimum_(new controls::RGTrackCR(this, kMinimumCRId, QStringLiteral("Challenge Rating"), 150, 5)),
      maximum_(new controls::RGTrackCR(this, kMaximumCRId, QStringLiteral("Challenge Rating"), 220, 5)),
      templates_(new QCheckBox(QStringLiteral("Templates"), this)),
      creatures_(new QListWidget(this)),
      sources_(new QListWidget(this)),
      climates_(new controls::RGCheckList(this, kClimateListId, 250, 110, 220, 280)) {
  // The climate filter starts as a copy of the caller's environment, or default-constructed when
  // none is given; ticks change only this copy.
  if (environment) filter_ = *environment;
  setObjectName(QStringLiteral("RGMonsterPick"));
  templates_->setGeometry(290, 5, 95, 15);
  controls::SetControlId(templates_, kTemplatesId);
  templates_->setChecked(templates);
  creatures_->setGeometry(10, 41, 220, 350);
  controls::SetControlId(creatures_, kCreatureListId);
  sources_->setGeometry(250, 41, 220, 65);
  controls::SetControlId(sources_, kSourcesId);
  minimum_->SetPosition(0);
  maximum_->SetPosition(kMonsterPickInitialMaximum);

  OkayButton()->setText(QStringLiteral("&Select"));
  OkayButton()->SetMnemonic('S');
  OkayButton()->setGeometry(20, 400, 65, 29);
  CancelButton()->setGeometry(120, 400, 65, 29);

  using platform::qt::LPARAM;
  using platform::qt::LRESULT;
  using platform::qt::WPARAM;
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](WPARAM id, LPARAM) {
    if (static_cast<int>(id) == kSearchId) FillMonsterList();
    return LRESULT{0};
  });
  Responses().OnMessage(controls::RGM_TRACKCHANGED, [this](WPARAM, LPARAM) {
    FillMonsterList();
    return LRESULT{0};
  });
  Responses().OnMessage(controls::RGM_CHECKCHANGED, [this](WPARAM id, LPARAM l) { return EvCheckChanged(id, l); });
  connect(templates_, &QCheckBox::clicked, this, [this] { FillMonsterList(); });
  connect(creatures_, &QListWidget::itemSelectionChanged, this, [this] { EnableSelect(); });
  connect(creatures_, &QListWidget::itemDoubleClicked, this, [this] { CmOk(); });

  // This first fill runs while sources is still empty, so currentRow is -1 and the filter takes
  // kAllSources.
  FillMonsterList();
  // Added in this order, shown sorted.
  sources_->setSortingEnabled(true);
  for (const char* source : {"All Sources", "Standard Sources", "Other"}) sources_->addItem(QString::fromUtf8(source));
  // Sorting puts All Sources first, so row 0 selects it; the row signal is connected only
  // afterwards, so these steps start no fill.
  sources_->setCurrentRow(0);
  connect(sources_, &QListWidget::currentRowChanged, this, [this] { FillMonsterList(); });
  FillClimateList();
  // The search field's keys pass through eventFilter below.
  search_->Field()->installEventFilter(this);
  search_->setFocus();
}

bool RGMonsterPick::eventFilter(QObject* watched, QEvent* event) {
  // Up, Down, Page Up and Page Down typed in the search box move the creature list instead, and
  // returning true keeps them from the field; other keys go on to the base filter.
  if (watched == search_->Field() && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        QCoreApplication::sendEvent(creatures_, event);
        return true;
      default:
        break;
    }
  }
  return controls::RGFrameWindow::eventFilter(watched, event);
}

void RGMonsterPick::EnableSelect() { OkayButton()->setEnabled(!creatures_->selectedItems().isEmpty()); }

void RGMonsterPick::FillMonsterList() {
  MonsterFilter filter;
  // The search text is capped at 127 characters.
  filter.search = search_->GetText().left(127).toStdString();
  filter.minCR = minimum_->GetPosition();
  filter.maxCR = maximum_->GetPosition();
  filter.source = sources_->currentRow() < 0 ? kAllSources : sources_->currentRow();
  filter.environment = &filter_;
  // The list is emptied and Select disabled before the database checks, so an early return leaves
  // an empty list with Select off.
  creatures_->clear();
  EnableSelect();
  if (!CreatureDatabase) {
    if (RequireCreatureFile("No creature file loaded.  Load one now?") != platform::IDYES) return;
    if (!CreatureDatabase) return;
  }
  if (!CreatureDatabase->List()) CreatureDatabase->BuildList();
  RGCreatures* list = CreatureDatabase->List();
  if (!list) return;
  // One batch of items: the list repaints once per keystroke, not once per name.
  const std::vector<std::string> passing = FilterMonsterNames(*list, filter);
  QStringList names;
  for (const std::string& name : passing) names.append(QString::fromStdString(name));
  creatures_->addItems(names);
  // A user who typed a name takes it with Return, or the first match, as a search box leads one to expect.
  if (const int chosen = ChosenMonsterName(passing, filter.search); chosen >= 0) creatures_->setCurrentRow(chosen);
  // EnableSelect checks again once the names and any chosen row are in.
  EnableSelect();
}

void RGMonsterPick::FillClimateList() {
  climates_->DeleteAllItems();
  if (!gConfigData) return;
  for (const RGClimateTerrain& entry : gConfigData->ClimateTerrains.Entries)
    climates_->AddItem(entry.name, filter_.Has(entry.name) ? controls::kTicked : controls::kUnticked, nullptr, 0);
}

platform::qt::LRESULT RGMonsterPick::EvCheckChanged(platform::qt::WPARAM id, platform::qt::LPARAM lParam) {
  if (static_cast<int>(id) != kClimateListId) return 1;
  // Row in the low 16 bits, tick state in the high 16, as in the encounter table page.
  const int index = static_cast<int>(lParam & 0xFFFF);
  const bool ticked = ((lParam >> 16) & 0xFFFF) == controls::kTicked;
  std::optional<controls::CheckListItem> item = climates_->GetItem(index);
  if (!item) {
    platform::Ui().MessageBox("No checklist item", "Error", platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
  // Ticks change only this dialog's filter copy, and the list is refilled with it at once.
  filter_.SetSelected(item->text, ticked);
  FillMonsterList();
  return 1;
}

void RGMonsterPick::CmOk() {
  QListWidgetItem* chosen = creatures_->currentItem();
  // A current row that is not selected is ignored, so Select with no highlighted name does
  // nothing; the stored name is cut to kNameLimit characters.
  if (!chosen || !chosen->isSelected()) return;
  picked_ = chosen->text().left(kNameLimit).toStdString();
  controls::RGFrameWindow::CmOk();
}

std::optional<std::string> RunMonsterPick(QWidget* parent, std::string_view caption,
                                          const RGClimateTerrains* environment, bool templates) {
  // The caption is converted with its explicit size, so the view need not be null-terminated.
  RGMonsterPick pick(parent, environment, templates, QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  // No value on cancel or on an empty picked name.
  if (pick.Execute() != platform::IDOK || pick.PickedName().empty()) return std::nullopt;
  return pick.PickedName();
}

void InstallMonsterPicker() {
  // The last string_view argument is ignored, and the untyped parent is cast back to a QWidget.
  RGXMLCreatures::SetMonsterPicker([](const void* parent, std::string_view caption,
                                      const RGClimateTerrains* environment, bool templates, std::string_view) {
    // Every caller hands its window, or nothing.
    return RunMonsterPick(static_cast<QWidget*>(const_cast<void*>(parent)), caption, environment, templates);
  });
}
