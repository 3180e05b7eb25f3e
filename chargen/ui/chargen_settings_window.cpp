/*
 * Edits the configuration's character generation settings through eight spinners built from one
 * table, writing each change straight into the settings and repainting the preview. OK is enabled
 * only while the settings are complete with a positive level gap, and CmOk also needs at least one
 * die with at least one side. EditCharGenSettings repeats the window until the settings are
 * complete unless forced, then flags the configuration changed if any setting moved.
 */
#include "chargen/ui/chargen_settings_window.h"

#include <QGroupBox>
#include <QPainter>

#include "chargen/chargen_preview.h"
#include "chargen/chargen_settings.h"
#include "chargen/stat_roller.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/spinners.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "shell/help_links.h"

namespace {

constexpr int kChargenHelpTopic = 23001;
// How many sample scores the preview draws.
constexpr int kChargenSampleRolls = 4;
// One preview row per level, 15 pixels apart from y 40, so level 20 lands at y 325.
constexpr int kChargenPreviewLevels = 20;

// Each field with its range and its label, which also names it in a message.
struct ChargenFieldPlace {
  int id;
  int x;
  int y;
  int minimum;
  int maximum;
  const char* label;
  int labelX;
  int labelY;
};
// Entry i builds fields_[i], so this table and the array must both hold eight entries in the same
// order.
constexpr ChargenFieldPlace kChargenFieldPlaces[] = {
    {RGCharGenWizard::kNumDiceId, 15, 30, 0, 20, "Num of Dice", 10, 56},
    {RGCharGenWizard::kDieSizeId, 105, 30, 0, 20, "Size of Dice", 105, 56},
    {RGCharGenWizard::kModifierId, 190, 30, -10, 10, "Modifier", 190, 56},
    {RGCharGenWizard::kMinRollId, 15, 80, 0, 20, "Min Roll/Die", 10, 107},
    {RGCharGenWizard::kMaxRollId, 105, 80, 0, 20, "Max Roll/Die", 105, 107},
    {RGCharGenWizard::kDiscardsId, 190, 80, 0, 20, "Discards", 190, 107},
    {RGCharGenWizard::kBaseFeatsId, 15, 165, 0, 20, "Base Feats", 10, 191},
    {RGCharGenWizard::kLevelsBetweenId, 105, 165, 0, 20, "# Levels", 105, 191},
};

// The setting a field edits; null for another id or without a configuration.
int* ChargenSettingOf(int id) {
  if (!gConfigData) return nullptr;
  RGCharGen& s = gConfigData->CharGen;
  switch (id) {
    case RGCharGenWizard::kNumDiceId: return &s.NumDice;
    case RGCharGenWizard::kDieSizeId: return &s.DieSize;
    case RGCharGenWizard::kModifierId: return &s.Modifier;
    case RGCharGenWizard::kMinRollId: return &s.MinRoll;
    case RGCharGenWizard::kMaxRollId: return &s.MaxRoll;
    case RGCharGenWizard::kDiscardsId: return &s.Discards;
    case RGCharGenWizard::kBaseFeatsId: return &s.BaseFeats;
    case RGCharGenWizard::kLevelsBetweenId: return &s.LevelsBetweenFeats;
    default: return nullptr;
  }
}

// The OK enabler adds a positive level gap on top of this check.
bool ChargenSettingsComplete() { return gConfigData && gConfigData->CharGen.IsComplete(); }

}  // namespace

RGCharGenWizard::RGCharGenWizard(QWidget* parent)
    : controls::RGFrameWindow(parent, 50, 50, 375, 400, QStringLiteral("Chargen Configuration")),
      help_(new controls::RGButton(this, kHelpId, 0, QStringLiteral("Help"), 195, 325, 65, 30)) {
  (new QGroupBox(QStringLiteral("Stat Generation"), this))->setGeometry(5, 5, 260, 120);
  (new QGroupBox(QStringLiteral("Feat Generation"), this))->setGeometry(5, 140, 260, 70);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const ChargenFieldPlace& place = kChargenFieldPlaces[i];
    // Each spinner takes its id and label from the table and gets its range before any value is
    // loaded.
    fields_[i] = new controls::RGSpinner(this, nullptr, place.id, QString::fromLatin1(place.label), place.x, place.y,
                                         60, 24, 0);
    fields_[i]->SetRange(place.minimum, place.maximum);
  }
  auto& r = Responses();
  r.OnMessage(controls::RGM_SPINCHANGED,
              [this](controls::WPARAM w, controls::LPARAM) { return EvSpinChanged(static_cast<int>(w)); });
  r.OnCommand(kHelpId, [] { ShowHelpTopic(kChargenHelpTopic); });
  r.OnEnable(platform::IDOK, [](platform::qt::CommandEnabler& ce) {
    // ChargenSettingsComplete tests gConfigData first, so the dereference after && never meets a
    // null configuration.
    ce.Enable(ChargenSettingsComplete() && gConfigData->CharGen.LevelsBetweenFeats > 0);
  });
  LoadFields();
  RunButtonEnablers();
}

controls::RGSpinner* RGCharGenWizard::Field(int id) const {
  for (controls::RGSpinner* field : fields_)
    if (controls::ControlIdOf(field) == id) return field;
  return nullptr;
}

void RGCharGenWizard::LoadFields() {
  if (!gConfigData) return;
  // Reads from a copy, so each field loads the value held before any notified field writes back
  // into the settings.
  const RGCharGen settings = gConfigData->CharGen;
  for (controls::RGSpinner* field : fields_) field->notifying = true;
  Field(kDieSizeId)->SetValue(settings.DieSize, false);
  Field(kNumDiceId)->SetValue(settings.NumDice, false);
  Field(kModifierId)->SetValue(settings.Modifier, false);
  Field(kMinRollId)->SetValue(settings.MinRoll, true);
  Field(kMaxRollId)->SetValue(settings.MaxRoll, true);
  Field(kDiscardsId)->SetValue(settings.Discards, true);
  Field(kLevelsBetweenId)->SetValue(settings.LevelsBetweenFeats, true);
  Field(kBaseFeatsId)->SetValue(settings.BaseFeats, true);
}

platform::qt::LRESULT RGCharGenWizard::EvSpinChanged(int controlId) {
  // Only a known id with an existing field writes a setting; the preview and OK state refresh for
  // any id.
  if (int* setting = ChargenSettingOf(controlId); setting && Field(controlId)) *setting = Field(controlId)->GetValue();
  // Repaints the sample rolls and the feat column at the right, then the three text lines at y 240
  // to 280.
  update(270, 0, 130, 350);
  update(5, 240, 295, 60);
  RunButtonEnablers();
  return 0;
}

void RGCharGenWizard::CmOk() {
  // OK's enabler does not test the dice, so this guards against zero dice or zero-sided dice; a
  // failed test leaves the window open with no message.
  if (Field(kNumDiceId)->GetValue() >= 1 && Field(kDieSizeId)->GetValue() >= 1) controls::RGFrameWindow::CmOk();
}

void RGCharGenWizard::paintEvent(QPaintEvent* event) {
  controls::RGFrameWindow::paintEvent(event);
  // Without a configuration only the frame is drawn, with no labels.
  if (!gConfigData) return;
  QPainter painter(this);
  for (const ChargenFieldPlace& place : kChargenFieldPlaces)
    DrawSmallLabel(painter, place.labelX, place.labelY, QString::fromLatin1(place.label));
  const RGCharGen& settings = gConfigData->CharGen;
  DrawLabel(painter, 10, 240, QString::fromStdString(ChargenRollText(settings)));
  DrawLabel(painter, 10, 260, QString::fromStdString(ChargenRerollText(settings)));
  DrawLabel(painter, 10, 280, QString::fromStdString(ChargenDiscardText(settings)));
  std::string rolls = "Rolls: ";
  // Each sample is a roll of its own, made the way a character's scores are. The
  // roller settles the limits it is given, so it gets a copy: drawing changes no setting.
  for (int i = 0; i < kChargenSampleRolls; ++i) {
    RGCharGen sample = settings;
    // %-3d left-aligns each roll in three columns, so 14 becomes "14 ".
    rolls += FormatToString("%-3d", RGStatRoller(sample).Roll());
  }
  DrawSmallLabel(painter, 270, 20, QString::fromStdString(rolls));
  for (int level = 1; level <= kChargenPreviewLevels; ++level)
    DrawSmallLabel(painter, 270, 40 + 15 * (level - 1), QString::fromStdString(ChargenFeatLevelText(settings, level)));
}

void EditCharGenSettings(QWidget* parent, bool force) {
  if (!gConfigData) return;
  // Without force, complete settings skip the window and change nothing.
  if (!force && ChargenSettingsComplete()) return;
  // The window writes every change at once; only a change counts, not opening it.
  const RGCharGen before = gConfigData->CharGen;
  // Without force, Cancel never ends the loop, nor does any result while the settings are
  // incomplete; with force one pass ends it.
  for (;;) {
    platform::Ui().TipNotice("Chargen Tip",
                             "The following information must be entered to match your game.\r\n\r\nNum of Dice, Size "
                             "of Dice, # of Discards, Base Feats and # of Levels (between each feat)",
                             "Chargen Configuration");
    RGCharGenWizard window(parent);
    const int result = window.Execute();
    if (force || (result != platform::IDCANCEL && ChargenSettingsComplete())) break;
  }
  // Edits that end where they started leave Changed as it was.
  if (gConfigData->CharGen != before) gConfigData->Changed = true;
}
