/*
 * Edits a bound race's height, weight and age bases and dice, its size and its speed. Eleven
 * spinners built from one table write on every change to the race field that FieldOf maps their id
 * to. The age dice spinners edit the entry of the age group chosen in the age list. The speed, age
 * group and size lists are read together when any of them closes, and nothing is read while no
 * speed is chosen. SetItem binds the race, returns to the first age group and loads every control.
 */
#include "editors/ui/race_edit_height.h"

#include <QGroupBox>
#include <QPainter>

#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "editors/ui/editor_page_support.h"
#include "rules/race_data.h"
#include "rules/vocabulary.h"

namespace {

// One row of the spinner table: control id, position, the range the spinner accepts and its
// tooltip.
struct RaceHeightSpinner {
  int id;
  int x, y;
  int minimum, maximum;
  const char* tip;
};

// Weight dice may be 0 (no weight roll); height and age dice start at 1.
constexpr RaceHeightSpinner kRaceHeightSpinners[] = {
    {RGRaceEditHeight::kMaleHeightId, 30, 30, 0, 5000, "Base height for a male of this race."},
    {RGRaceEditHeight::kFemaleHeightId, 30, 55, 0, 5000, "Base height for a female of this race."},
    {RGRaceEditHeight::kHeightDiceId, 90, 30, 1, 20, "Number of dice to roll for height."},
    {RGRaceEditHeight::kHeightSidesId, 150, 30, 1, 20, "Size of each die to roll for height."},
    {RGRaceEditHeight::kMaleWeightId, 30, 85, 0, 5000, "Base weight for a male of this race."},
    {RGRaceEditHeight::kFemaleWeightId, 30, 110, 0, 5000, "Base weight for a female of this race."},
    {RGRaceEditHeight::kWeightDiceId, 90, 85, 0, 20, "Number of dice to roll for weight."},
    {RGRaceEditHeight::kWeightSidesId, 150, 85, 0, 20, "Size of each die to roll for weight."},
    {RGRaceEditHeight::kBaseAgeId, 30, 140, 1, 200, "Base age for this race."},
    {RGRaceEditHeight::kAgeDiceId, 90, 140, 1, 20, "Number of dice to roll for age."},
    {RGRaceEditHeight::kAgeSidesId, 150, 140, 1, 20, "Size of each die rolled for age."},
};

// List position p stands for (p + 1) * 10 ft, which is how SetItem and EvListClosed convert speed.
constexpr int kRaceSpeedSteps = 9;  // "10 ft" to "90 ft"

}  // namespace

RGRaceEditHeight::RGRaceEditHeight(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Encounters"), 160, 0, 550, 300),
      ageList_(new controls::RGDropDownBox(this, kAgeGroupListId, 200, 140, 100, 50)),
      sizeList_(new controls::RGDropDownBox(this, kSizeListId, 100, 180, 150, 50)),
      speedList_(new controls::RGDropDownBox(this, kSpeedListId, 100, 210, 150, 50)) {
  (new QGroupBox(this))->setGeometry(3, 15, 255, 65);
  (new QGroupBox(this))->setGeometry(3, 73, 255, 65);
  for (const RaceHeightSpinner& s : kRaceHeightSpinners) {
    auto* spinner = new controls::RGNumericSpinner(this, s.id, QString(), s.x, s.y, 0, 0);
    spinner->SetRange(s.minimum, s.maximum);
    AddTooltip(spinner, QString::fromLatin1(s.tip));
    // Keyed by control id, so FieldOf, SetItem and ShowAgeDice reach a spinner from the same ids.
    spinners_[s.id] = spinner;
  }
  for (int step = 1; step <= kRaceSpeedSteps; ++step) speedList_->AddString(QStringLiteral("%1 ft").arg(step * 10));
  for (const char* group : {"Youngest", "Average", "Oldest"}) ageList_->AddString(QString::fromLatin1(group));
  // Size list positions are the values race_->Size stores, so SetItem and EvListClosed use them as
  // indexes directly.
  for (std::string_view size : kSizeWords)
    sizeList_->AddString(QString::fromLatin1(size.data(), static_cast<int>(size.size())));

  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), controls::TaggedValue(l));
  });
  // No control of this page reports it.
  MarkOnUnusedNotifications(*this, {controls::RGM_EDITCHANGED});
  // The three lists share one handler, so closing any of them stores speed, age group and size
  // together.
  for (controls::RGDropDownBox* list : {speedList_, ageList_, sizeList_}) list->onCloseUp = [this] { EvListClosed(); };

  AddTabStopWithTip(sizeList_, QStringLiteral("Size of the race."));
  AddTabStopWithTip(speedList_, QStringLiteral("Movement rating for this race."));
  AddTabStopWithTip(ageList_, QStringLiteral("Current age you are changing (See class editor)."));
  AddTreeTabStop();
}

controls::RGNumericSpinner* RGRaceEditHeight::Spinner(int id) const {
  auto found = spinners_.find(id);
  // Null for an id that is not in the spinner table.
  return found == spinners_.end() ? nullptr : found->second;
}

int* RGRaceEditHeight::FieldOf(int id) const {
  // No race means no field; SetItem and ShowAgeDice dereference the result only while a race is
  // bound.
  if (!race_) return nullptr;
  race_data& r = *race_;
  // ageGroup_ is only 0 or a position of the three-entry age list, so it indexes AgeDice and
  // AgeSides within 0 to 2.
  const auto group = static_cast<std::size_t>(ageGroup_);
  switch (id) {
    case kMaleHeightId: return &r.MaleBaseHeight;
    case kFemaleHeightId: return &r.FemaleBaseHeight;
    case kHeightDiceId: return &r.HeightDice;
    case kHeightSidesId: return &r.HeightSides;
    case kMaleWeightId: return &r.MaleBaseWeight;
    case kFemaleWeightId: return &r.FemaleBaseWeight;
    case kWeightDiceId: return &r.WeightDice;
    case kWeightSidesId: return &r.WeightSides;
    case kBaseAgeId: return &r.BaseAge;
    case kAgeDiceId: return &r.AgeDice[group];
    case kAgeSidesId: return &r.AgeSides[group];
    default: return nullptr;
  }
}

void RGRaceEditHeight::SetItem(race_data* race) {
  race_ = race;
  if (!race_) return;
  // Reset before loading, so the age dice spinners show group 0, matching the age list set below.
  ageGroup_ = 0;
  for (auto& [id, spinner] : spinners_) {
    // Every id in spinners_ comes from the table, and each has a case in FieldOf, so the pointer
    // here is never null.
    spinner->SetValue(*FieldOf(id), false);
    spinner->update();
  }
  // Only a multiple of 10 maps to a position: Speed 30 gives 30 / 10 - 1 = 2 ("30 ft"), 35 and 0
  // give -1, and 100 gives 9, past the nine steps, so the list shows no choice.
  const int speedPosition = race_->Speed % 10 == 0 ? race_->Speed / 10 - 1 : -1;
  speedList_->setCurrentIndex(speedPosition >= 0 && speedPosition < kRaceSpeedSteps ? speedPosition : -1);
  ageList_->setCurrentIndex(0);
  // A size outside the list shows no choice instead of a wrong row.
  sizeList_->setCurrentIndex(race_->Size >= 0 && race_->Size < sizeList_->count() ? race_->Size : -1);
  update();
}

platform::qt::LRESULT RGRaceEditHeight::EvSpinChanged(int id, int value) {
  if (!race_) return 0;
  MarkPageEdited(*this);
  // The value reaches the race at once; an id with no field is only marked edited.
  if (int* field = FieldOf(id)) *field = value;
  return 0;
}

void RGRaceEditHeight::EvListClosed() {
  if (!race_) return;
  // Without a speed nothing is taken from any of the three lists.
  const int speedPosition = speedList_->currentIndex();
  // Without this return, position -1 would store a speed of (-1 + 1) * 10 = 0.
  if (speedPosition < 0) return;
  // Takes the speed, size and size modifier before they are written below.
  const WatchedEdit edit(this, race_->Speed, race_->Size, race_->SizeMod);
  race_->Speed = (speedPosition + 1) * 10;
  // A blank age list keeps the group shown before.
  if (ageList_->currentIndex() >= 0) ageGroup_ = ageList_->currentIndex();
  // Unlike speed and age group, size takes the position even when it is -1.
  race_->Size = sizeList_->currentIndex();
  // The size modifier the rules read follows the size at once, not only after a reload.
  race_->UpdateSizeModifier();
  // Only the age dice spinners depend on the age group, so only they are reloaded.
  ShowAgeDice();
  update();
}

void RGRaceEditHeight::ShowAgeDice() {
  for (int id : {kAgeDiceId, kAgeSidesId}) {
    spinners_[id]->SetValue(*FieldOf(id), false);
    spinners_[id]->update();
  }
}

void RGRaceEditHeight::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  struct Label {
    int x, y;
    const char* text;
  };
  static constexpr Label kLabels[] = {{30, 5, "Base"},    {5, 35, "M"},    {5, 60, "F"},      {135, 35, "d"},
                                      {200, 50, "Height"}, {5, 90, "M"},   {5, 115, "F"},     {135, 90, "d"},
                                      {200, 105, "Weight"}, {135, 145, "d"}, {0, 150, "Age"}, {5, 190, "Size Mod"},
                                      {5, 215, "Speed"}};
  for (const Label& label : kLabels) DrawLabel(painter, label.x, label.y, QString::fromLatin1(label.text));
}
