/*
 * Edits the character's skill ranks and languages through a skill tree, a box choosing the working
 * class (or a racial entry when the race grants skill points), a rank spinner with Max and Remove
 * buttons, and a checked language list. The box selects racial mode or sets CurrentClass, which
 * FillSkillList uses to rebuild the tree. Selecting a skill sets currentSkill_, and ShowSkill sets
 * the spinner's range and value and the three detail lines that PaintPage draws. Rank changes pass
 * through UpdateSkill, which relabels the tree item, refreshes the languages and marks the
 * character changed.
 */
#include "charwindow/skills_page.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "character/character.h"
#include "character/skill_details.h"
#include "charwindow/character_window.h"
#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

namespace {

constexpr int kSpinnerTag = 4;
// More rank steps than any skill has: two per rank over the most levels a character takes.
constexpr int kMostRankSteps = 1000;
// The racial entry is recognized by both index 0 and its text, because FillClassBox puts it first
// only when the race gives skill points.
constexpr int kRacialEntry = 0;
const QString kRacialSkill = QStringLiteral("Racial Skill");

QString SkillsText(const std::string& s) { return QString::fromStdString(s); }

// Whole ranks as the page shows them; nonsense read from a file shows as 0.
int ShownRanks(float ranks) {
  if (!std::isfinite(ranks)) return 0;
  // Truncates toward zero, so 2.5 ranks show as 2 and -0.5 as 0; the clamp keeps the cast to int
  // defined for huge values.
  return static_cast<int>(std::clamp(static_cast<double>(ranks), -1e6, 1e6));
}

const RGSkillClass* SkillDefinition(int skill) {
  if (!gConfigData || skill < 0 || skill >= gConfigData->SkillCount()) return nullptr;
  return &gConfigData->Skills[static_cast<std::size_t>(skill)];
}

// "+" before a number of 0 or more; a negative one carries its own sign.
QString SignedField(int value) {
  // Left-aligned in five places: 3 gives "+3    " and -2 gives "-2   ".
  return (value >= 0 ? QStringLiteral("+") : QString()) + QStringLiteral("%1").arg(value, -5);
}

}  // namespace

// A function-level static, so it is shared by every skills page: the points-to-spend value
// RefreshSelection last saw.
int& LastSkillPointsSeen() {
  static int seen = 0;
  return seen;
}

RGCharSkills::RGCharSkills(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {
  setFont(controls::GuiFont());
  const int w = width();
  const int h = height();
  LanguageList = new controls::RGCheckList(this, kLanguageList, 400, 300, 200, 80);
  LanguagePointsText = new QLineEdit(QStringLiteral("None"), this);
  LanguagePointsText->setGeometry(400, 280, 200, 20);
  LanguagePointsText->setEnabled(false);
  character* c = GetCharacter();
  if (c && window && c->StoredSkillPoints == 0 && window->Untitled() && window->IsNew()) c->RecalculateSkillPoints();
  SkillList = new controls::RGSkillList(this, kSkillList, 5, 5, w / 3, h - 5);
  SkillClassBox = new controls::RGDropDownBox(this, kClassBox, 350, 35, 180);
  RankSpinner = new controls::RGNumericSpinner(this, kRankSpinner, QStringLiteral("Spinner"), w / 3 + 250, 5,
                                               controls::RGNumericSpinner::kNormal, 0);
  RankSpinner->tag = kSpinnerTag;
  RankSpinner->SetRange(0, 0);
  MaxButton = new controls::RGButton(this, kMaxButton, controls::kNoKey, QStringLiteral("Max"), w / 3 + 250, 35, 65, 20);
  RemoveButton =
      new controls::RGButton(this, kRemoveButton, controls::kNoKey, QStringLiteral("Remove"), w / 3 + 250, 60, 65, 20);
  SkillList->setToolTip(QStringLiteral("List of all available skills"));
  LanguageList->setToolTip(QStringLiteral("Languages you can select"));
  RankSpinner->setToolTip(QStringLiteral("Adjust Skill Ranks"));
  MaxButton->setToolTip(QStringLiteral("Set to maxium rank for this level."));
  SkillClassBox->setToolTip(QStringLiteral("Select a current working class"));
  RegisterResponses();
}

void RGCharSkills::RegisterResponses() {
  auto& r = Responses();
  r.OnMessage(controls::RGM_SPINCHANGED, [this](WPARAM w, LPARAM l) { return EvRankChanged(w, l); });
  r.OnMessage(controls::RGM_CHECKCHANGED, [this](WPARAM w, LPARAM l) { return EvLanguageChecked(w, l); });
  r.OnCommand(kMaxButton, [this] { CmMaxRanks(); });
  r.OnCommand(kRemoveButton, [this] { CmRemoveRanks(); });
  SkillClassBox->onCloseUp = [this] { EvClassBoxChanged(); };
  connect(SkillList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) EvSkillSelected(item);
  });
}

void RGCharSkills::SetupWindow() {
  FillSkillList(false);
  FillLanguages();
  FillClassBox();
  // The tree is filled while the class box is still empty, so RacialMode is false and the tree
  // uses the stored CurrentClass.
  ShowSkill(0);
}

void RGCharSkills::EnterPage(PageEntry how) {
  // A page-cycle step rebuilds the lists before refreshing the selection; other entries refresh
  // first, so the selection and points check run against the old tree.
  if (how == PageEntry::Cycle) {
    FillSkillList(false);
    FillClassBox();
    FillLanguages();
    RefreshSelection();
    return;
  }
  RefreshSelection();
  FillSkillList(false);
  FillClassBox();
  FillLanguages();
}

void RGCharSkills::ConfigurationChanged(bool shown) {
  if (!shown) return;
  RefreshSelection();
  FillSkillList(false);
  FillLanguages();
  FillClassBox();
}

void RGCharSkills::CurrentClassChanged() { ShowSkill(currentSkill_); }

void RGCharSkills::SkillPointsReset() {
  // Quietly: a brand-new character has no rank to take away, and is not changed by this.
  RankSpinner->SetValueQuiet(0);
  ShowSkill(currentSkill_);
}

bool RGCharSkills::RacialMode() const {
  character* c = GetCharacter();
  return c && c->GetRaceSkillPoints() > 0 && SkillClassBox->currentIndex() == kRacialEntry &&
         SkillClassBox->currentText() == kRacialSkill;
}

// ---- Lists ----

void RGCharSkills::FillClassBox() {
  character* c = GetCharacter();
  SkillClassBox->clear();
  if (!c || !gConfigData) return;
  // The racial entry goes first, so its index is 0 whenever present; then come classes in
  // configuration order, only those with levels.
  if (c->GetRaceSkillPoints() > 0) SkillClassBox->AddString(kRacialSkill);
  for (int i = 0; i < gConfigData->ClassCount(); ++i)
    if (c->GetClassLevels(i) > 0) SkillClassBox->AddString(SkillsText(gConfigData->ClassAt(i)->Name));
  const class_data* current = gConfigData->ClassAt(c->CurrentClass);
  // With no current class the box shows no selection; findText also gives -1, clearing the
  // selection, when the current class has no levels.
  if (!current) {
    SkillClassBox->setCurrentIndex(-1);
    return;
  }
  const int at = SkillClassBox->findText(SkillsText(current->Name), Qt::MatchExactly);
  SkillClassBox->setCurrentIndex(at);
}

void RGCharSkills::FillSkillList(bool force) {
  character* c = GetCharacter();
  if (!c || !gConfigData) return;
  const bool racial = RacialMode();
  if (SkillClassBox->currentIndex() >= 0 && !racial) {
    const int chosen = gConfigData->FindClass(SkillClassBox->currentText().toStdString(), false);
    // The same class skips the rebuild unless forced; a failed FindClass (-1) leaves CurrentClass
    // as it was but still rebuilds.
    if (chosen == c->CurrentClass && !force) return;
    if (chosen >= 0) c->CurrentClass = chosen;
  }
  controls::SkillStanding standing;
  const int current = c->CurrentClass;
  // The callbacks capture the class as it stands now, so the tree reflects any CurrentClass change
  // just made above.
  standing.classKind = [c, current](int skill) { return c->GetSkillClassKind(current, skill, true); };
  standing.ranks = [c](int skill) { return static_cast<double>(c->GetSkillRanks(skill, true)); };
  standing.racialRanks = [c](int skill) { return c->GetRaceSkillRanksAt(skill); };
  SkillList->Fill(standing, racial);
  // The user keeps his place in the rebuilt list.
  if (const RGSkillClass* shown = SkillDefinition(currentSkill_))
    if (QTreeWidgetItem* again = SkillList->FindLabelItem(shown->Name)) {
      // Blocked so restoring the selection does not run EvSkillSelected again and re-enable or
      // disable the spinner.
      const QSignalBlocker quiet(SkillList);
      SkillList->setCurrentItem(again);
    }
}

void RGCharSkills::FillLanguages() {
  character* c = GetCharacter();
  LanguageList->DeleteAllItems();
  if (!c || !gConfigData) return;
  // Points are recomputed before the list is built, so ShowLanguagePoints shows the current count.
  c->CalcLanguagePoints(false);
  const bool oneAutomatic = c->Race.Languages.Count() == 1;
  for (const std::string& language : gConfigData->Languages) {
    int image = controls::kUnticked;
    // Later checks override earlier ones: a race language always shows kTickedToo and a known one
    // kTicked, even if it failed the learnability test.
    if (!c->CanLearnLanguage(language) && !c->KnowsLanguage(language)) image = 3;
    if (c->IsRaceLanguage(language)) image = controls::kTickedToo;
    else if (c->KnowsLanguage(language)) image = controls::kTicked;
    else if (oneAutomatic && !gConfigData->IsExclusiveLanguage(language)) image = controls::kUnticked;
    LanguageList->AddItem(language, image, nullptr, 0);
  }
  ShowLanguagePoints();
}

void RGCharSkills::ShowLanguagePoints() {
  character* c = GetCharacter();
  LanguagePointsText->setEnabled(false);
  LanguagePointsText->setText(QStringLiteral("Languages: %1").arg(c ? c->LanguagePoints : 0));
}

// ---- The selected skill ----

void RGCharSkills::ShowSkill(int skill) {
  character* c = GetCharacter();
  if (skill == -1 || !c) {
    RankSpinner->SetRange(0, 0);
    return;
  }
  const bool racial = RacialMode();
  if (racial) {
    RankSpinner->SetRange(0, RaceSkillRankLimit(*c));
  } else {
    // The lower bound comes from ClassSkillHook for the working class; the upper bound is the
    // maximum ranks truncated to whole ranks.
    const int low = c->ClassSkillHook(skill, c->CurrentClass);
    RankSpinner->SetRange(low, ShownRanks(c->GetMaxSkillRanks(skill)));
  }
  const RGSkillClass* definition = SkillDefinition(skill);
  if (!definition) return;
  QString remarkA = definition->ArmorCheck ? QStringLiteral("* Armor Applies") : QString();
  QString remarkB;
  QString breakdownLine;
  const SkillBreakdown breakdown = BreakdownSkill(*c, skill);
  // For ability 2, ranks 4, misc -1 and total 5, the line reads the ability name, then "+2", "+4",
  // "-1", "= +5", each padded to five.
  if (breakdown.usable) {
    breakdownLine = QStringLiteral("%1 %2 %3 %4 = %5     ")
                        .arg(SkillsText(breakdown.abilityName), SignedField(breakdown.ability),
                             SignedField(breakdown.ranks), SignedField(breakdown.misc), SignedField(breakdown.total));
    // The racial or cross-class note takes the first remark line and the armor note moves to the
    // second, so either line may be blank; any class kind other than 1 counts as cross-class.
    if (racial) {
      remarkB = remarkA;
      remarkA = kRacialSkill;
    } else if (c->GetSkillClassKind(c->CurrentClass, skill, true) != 1) {
      remarkB = remarkA;
      remarkA = QStringLiteral("* Cross Class");
    }
  } else {
    breakdownLine = QStringLiteral("-Trained Only-");
  }
  const int value = racial ? c->GetRaceSkillRanksAt(skill) : ShownRanks(c->GetSkillRanks(skill, true));
  // Set quietly and only when different, so showing a skill does not feed a change back into
  // EvRankChanged.
  if (RankSpinner->Value() != value) RankSpinner->SetValueQuiet(value);
  detailLines_[0] = breakdownLine;
  detailLines_[1] = remarkA;
  detailLines_[2] = remarkB;
  RepaintDetail();
}

void RGCharSkills::RepaintDetail() {
  RGCharacterMDIChild* window = GetCharacterWindow();
  // Before the window is ready nothing is repainted; PaintPage draws the stored detail lines
  // later.
  if (!window || !window->Ready()) return;
  RankSpinner->update();
  update(width() / 3 + 10, 5, 240, 120);
}

int RGCharSkills::SkillOfItemText(QString text) {
  if (!gConfigData) return -1;
  // Ranked labels carry a " [Rank n]" suffix, so "Swim [Rank 3]" is looked up as "Swim".
  const int cut = text.indexOf(QStringLiteral(" [Rank"));
  if (cut >= 0) text.truncate(cut);
  return gConfigData->FindSkillByDisplayName(text.toStdString());
}

void RGCharSkills::EvSkillSelected(QTreeWidgetItem* item) {
  character* c = GetCharacter();
  if (!item || !c) return;
  const int skill = SkillOfItemText(item->text(0).left(256));
  if (!SkillDefinition(skill)) return;
  currentSkill_ = skill;
  ShowSkill(skill);
  // A class kind of 0 for the working class disables the spinner outside racial mode; any other
  // kind enables it.
  const bool closed = !RacialMode() && c->GetSkillClassKind(c->CurrentClass, skill, true) == 0;
  if (closed) RankSpinner->Disable();
  else RankSpinner->Enable();
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (window && window->Ready()) RankSpinner->update();
}

int RGCharSkills::ReselectSkill(const QString& text) {
  if (text.isEmpty()) return currentSkill_;
  if (QTreeWidgetItem* again = SkillList->FindItem(text.toStdString())) {
    const QSignalBlocker quiet(SkillList);
    SkillList->setCurrentItem(again);
  }
  // Returns the skill parsed from the text even when no tree item matched, or -1 when it is
  // unknown.
  return SkillOfItemText(text);
}

void RGCharSkills::RefreshSelection() {
  character* c = GetCharacter();
  if (!c) return;
  QTreeWidgetItem* selected = SkillList->currentItem();
  const int skill = ReselectSkill(selected ? selected->text(0).left(128) : QString());
  ShowSkill(skill);
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (window && window->Ready()) update();
  // The tree is rebuilt by force whenever the points left to spend differ from the last value any
  // skills page saw, so rank labels and icons catch up.
  const int points = SkillPointsToSpend(*c, currentSkill_, RacialMode());
  if (points != LastSkillPointsSeen()) FillSkillList(true);
  LastSkillPointsSeen() = points;
}

void RGCharSkills::EvClassBoxChanged() {
  character* c = GetCharacter();
  if (!c || !gConfigData) return;
  const bool racial = RacialMode();
  const int chosen = racial ? -1 : gConfigData->FindClass(SkillClassBox->currentText().toStdString(), false);
  QTreeWidgetItem* selected = SkillList->currentItem();
  const QString remembered = selected ? selected->text(0) : QString();
  // The first switch to racial mode rebuilds unforced and sets raceModeSeen_; after that, any
  // class choice forces a rebuild, following an unforced one when the class differs.
  if (chosen != c->CurrentClass || (chosen == -1 && !raceModeSeen_)) FillSkillList(false);
  if (chosen >= 0 && raceModeSeen_) FillSkillList(true);
  if (chosen >= 0) c->CurrentClass = chosen;
  else raceModeSeen_ = true;
  FillLanguages();
  ShowSkill(ReselectSkill(remembered));
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (window && window->Ready()) update();
}

// ---- Ranks ----

void RGCharSkills::UpdateSkill(int skill, float ranksBefore, bool plainNameWhenEmpty) {
  character* c = GetCharacter();
  const RGSkillClass* definition = SkillDefinition(skill);
  if (!c || !definition) return;
  // A positive return from TakeLanguageRanks rebuilds the whole language list; zero or less only
  // refreshes the points line.
  if (TakeLanguageRanks(*c, skill, ranksBefore) > 0)
    FillLanguages();  // the languages given up lose their check marks
  else
    ShowLanguagePoints();
  const int ranks = ShownRanks(c->GetSkillRanks(skill, true));
  const int racialRanks = c->GetRaceSkillRanksAt(skill);
  const bool racial = RacialMode();
  std::string text = definition->Name;
  int image;
  if (racial) {
    // In racial mode the label counts class and racial ranks together (2 + 1 gives "Name [Rank
    // 3]"), and the ranked icon depends only on racial ranks.
    if (ranks + racialRanks != 0) text = FormatToString("%s [Rank %d]", definition->Name.c_str(), ranks + racialRanks);
    image = racialRanks > 0 ? controls::kClassSkillRanked : controls::kClassSkill;
  } else {
    const bool classSkill = c->GetSkillClassKind(c->CurrentClass, skill, true) == 1;
    if (ranks != 0) {
      text = FormatToString("%s [Rank %d]", definition->Name.c_str(), ranks);
      image = classSkill ? controls::kClassSkillRanked : controls::kCrossClassSkillRanked;
    } else {
      image = classSkill ? controls::kClassSkill : controls::kCrossClassSkill;
    }
  }
  // Remove asks for the bare name once fewer than one rank remains in total, even in racial mode.
  if (plainNameWhenEmpty && ranks + racialRanks < 1) text = definition->Name;
  SkillList->SetSelectedItem(text, image);
  ShowSkill(skill);
  if (RGCharacterMDIChild* window = GetCharacterWindow()) window->RepaintSkillPointsLine();
  MarkChanged();
}

LRESULT RGCharSkills::EvRankChanged(WPARAM id, LPARAM value) {
  character* c = GetCharacter();
  // A message from another spinner, or one arriving with no character, only marks the page
  // changed.
  if (static_cast<int>(id) != kRankSpinner || !RankSpinner || !c) {
    MarkChanged();
    return 0;
  }
  const int wanted = controls::TaggedValue(value);
  const int skill = currentSkill_;
  float before = c->GetSkillRanks(skill, true);
  if (!RacialMode()) {
    // The arrows ask for one step (half a rank of a cross-class skill); a typed
    // number further away takes as many steps as it needs.
    const bool oneStep = std::llabs(static_cast<long long>(wanted) - ShownRanks(before)) <= 1;
    const float target = static_cast<float>(wanted);
    const int taken = oneStep ? c->AddSkillRanks(skill, target, c->CurrentClass)
                              : c->StepSkillRanksToward(skill, target, c->CurrentClass);
    // When nothing was taken, the spinner quietly snaps back to the old whole ranks and -1 is
    // returned.
    if (taken == 0) {
      RankSpinner->SetValueQuiet(ShownRanks(before));
      return -1;
    }
  } else {
    const int oldRace = c->GetRaceSkillRanksAt(skill);
    before = static_cast<float>(oldRace);
    // The rise must fit the racial points left: 1 rank held, 3 wanted and 1 point left is refused
    // because 2 > 1.
    if (static_cast<long long>(wanted) - oldRace > c->GetRaceSkillPointsLeft()) {
      RankSpinner->SetValueQuiet(oldRace);
      return -1;
    }
    c->SetRaceSkillRanksAt(skill, wanted);
  }
  UpdateSkill(skill, before, false);
  return 0;
}

void RGCharSkills::CmMaxRanks() {
  character* c = GetCharacter();
  if (!c || !SkillDefinition(currentSkill_)) return;
  const int skill = currentSkill_;
  float before = c->GetSkillRanks(skill, true);
  if (RacialMode()) {
    const int oldRace = c->GetRaceSkillRanksAt(skill);
    before = static_cast<float>(oldRace);
    const int left = c->GetRaceSkillPointsLeft();
    if (left < 1) return;
    const int maximum = RaceSkillRankLimit(*c);
    // Raises by the points left, but no further than the limit: with limit 4 and 1 held, 2 left
    // gives 3 and 5 left gives 4.
    c->SetRaceSkillRanksAt(skill, left < maximum - oldRace ? oldRace + left : maximum);
  } else {
    // Nothing happens, and no change is marked, once ranks reach the maximum or when stepping
    // takes nothing.
    if (c->GetSkillRanks(skill, true) >= c->GetMaxSkillRanks(skill)) return;
    if (c->StepSkillRanksToward(skill, c->GetMaxSkillRanks(skill), c->CurrentClass) == 0) return;
  }
  UpdateSkill(skill, before, false);
}

void RGCharSkills::CmRemoveRanks() {
  character* c = GetCharacter();
  if (!c || !SkillDefinition(currentSkill_)) return;
  const int skill = currentSkill_;
  // Here before is whole ranks, unlike Max and spinner changes, which pass the exact value.
  float before = static_cast<float>(ShownRanks(c->GetSkillRanks(skill, true)));
  if (RacialMode()) {
    before = static_cast<float>(c->GetRaceSkillRanksAt(skill));
    c->SetRaceSkillRanksAt(skill, 0);
  } else {
    bool lowered = false;
    for (int step = 0; step < kMostRankSteps && c->CanRaiseSkill(skill, c->CurrentClass, false); ++step) lowered = true;
    if (!lowered) return;
  }
  UpdateSkill(skill, before, true);
}

// ---- Languages ----

LRESULT RGCharSkills::EvLanguageChecked(WPARAM id, LPARAM value) {
  character* c = GetCharacter();
  if (!c) return 0;
  const bool intelligenceLeft = c->HasIntelligenceLanguagesLeft();
  // The checklist packs the item position in the low 16 bits and its new image in the high 16, so
  // 0x00020005 is item 5 with image 2.
  const int position = static_cast<int>(value & 0xFFFF);
  const int image = static_cast<int>((value >> 16) & 0xFFFF);
  if (static_cast<int>(id) == kLanguageList) {
    const std::optional<controls::CheckListItem> item = LanguageList->GetItem(position);
    const std::string language = item ? item->text : std::string();
    if (image == controls::kTicked) {
      // Ticking with no points shows an error and unticks the item again without marking the
      // character changed.
      if (c->LanguagePoints < 1) {
        platform::Ui().MessageBox("You do not have enough language points.", "No Language Points",
                                  platform::MB_OK | platform::MB_ICONERROR);
        LanguageList->SetItemImage(position, controls::kUnticked);
        return 0;
      }
      c->LearnLanguage(language);
    } else if (image == controls::kUnticked) {
      c->ForgetLanguage(language);
    }
  }
  ShowLanguagePoints();
  // The list is rebuilt only when learning or forgetting flipped whether intelligence languages
  // remain; otherwise only the points line is updated.
  if (c->HasIntelligenceLanguagesLeft() != intelligenceLeft) FillLanguages();
  MarkChanged();
  // Returns 0 when there is no character or a tick was refused, and 1 otherwise.
  return 1;
}

// ---- Layout and labels ----

void RGCharSkills::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  const int w = width();
  const int h = height();
  SkillList->setGeometry(5, 5, w / 3, h - 5);
  // Controls right of the tree are placed from w/3: w=900 puts the spinner and buttons at x=550
  // and the class box and languages at x=310.
  RankSpinner->setGeometry(w / 3 + 250, 5, RankSpinner->width(), 24);
  SkillClassBox->setGeometry(w / 3 + 10, 140, 180, SkillClassBox->height());
  LanguageList->setGeometry(w / 3 + 10, 2 * (h / 3), w / 4, h / 3);
  LanguagePointsText->setGeometry(w / 3 + 10, 2 * (h / 3) - 21, w / 4, 20);
  MaxButton->setGeometry(w / 3 + 250, 35, 60, 20);
  RemoveButton->setGeometry(w / 3 + 250, 60, 60, 20);
}

QString RGCharSkills::PointsLine() const {
  character* c = GetCharacter();
  if (!c) return {};
  // Racial mode shows the race points left; a skill with its own point type shows that custom
  // value; otherwise the line shows the working class's unspent points.
  if (RacialMode()) return QString::fromStdString(FormatToString("Race Skill Points: %3d          ", c->GetRaceSkillPointsLeft()));
  const std::string pointType = SkillPointType(currentSkill_);
  if (!pointType.empty())
    return QString::fromStdString(
        FormatToString("%s: %3d               ", pointType.c_str(), c->GetCustomPointValue(pointType)));
  const class_data* current = gConfigData ? gConfigData->ClassAt(c->CurrentClass) : nullptr;
  return QString::fromStdString(FormatToString("Skill Points (%s): %3d              ",
                                               current ? current->Name.c_str() : "None",
                                               c->GetUnspentClassSkillPoints(c->CurrentClass)));
}

void RGCharSkills::PaintPage(QPainter& painter) {
  character* c = GetCharacter();
  const int x = width() / 3 + 10;
  DrawLabel(painter, x, 5, PointsLine());
  const RGSkillClass* definition = SkillDefinition(currentSkill_);
  QString name = QStringLiteral("No skill loaded!");
  if (definition)
    name = definition->HasParent() ? SkillsText(definition->Parent + " (" + definition->Name + ")") : SkillsText(definition->Name);
  DrawLabel(painter, x, 25, name);
  const bool half = c && definition && c->HasFractionalRanks(currentSkill_);
  DrawSmallLabel(painter, x, 50, half ? QStringLiteral("* Half Rank") : QStringLiteral("           "));
  DrawLabel(painter, x, 65, detailLines_[0]);
  DrawLabel(painter, x, 86, detailLines_[1]);
  DrawLabel(painter, x, 106, detailLines_[2]);
}
