/*
 * A Qt page for editing one natural attack of the current creature. It has text fields, spinners
 * for the count, bonus and damage dice, three check boxes and three suggestion buttons. SetItem
 * binds the page to a creature and an index rather than holding the attack pointer, and Attack
 * looks the attack up again on every use. Every change goes through EditAttack, which notes the
 * lines that follow the attacks, applies the change, rewrites those lines and marks the creature
 * edited. resizeEvent places the controls with AttackPageLayout, and paintEvent draws the labels
 * from Labels at the fields' current positions.
 */
#include "creatures/ui/creature_attack_page.h"

#include <QHideEvent>
#include <QPainter>
#include <QResizeEvent>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "creatures/attack_suggestion.h"
#include "creatures/creature.h"
#include "creatures/ui/creature_page_support.h"
#include "campaign/ui/selected_item_label.h"
#include "platform/ui_services.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

// The fixed geometries here give the initial layout; resizeEvent replaces them once the page has a
// size.
RGCreatureAttackPage::RGCreatureAttackPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      name_(new controls::RGDataEdit(this, kNameId, QString(), QString(), 45, 5, 215, 20, kTextLimit)),
      plural_(new controls::RGDataEdit(this, kPluralId, QString(), QString(), 45, 30, 215, 20, kTextLimit)),
      other_(new controls::RGDataEdit(this, kOtherId, QString(), QString(), 45, 55, 215, 20, kTextLimit)),
      number_(new controls::RGNumericSpinner(this, kNumberId, QString(), 280, 5, 0, 0)),
      bonus_(new controls::RGSpinner(this, nullptr, kBonusId, QStringLiteral("Bonus"), 280, 30, 50, 24, 0)),
      damageDice_(new controls::RGNumericSpinner(this, kDamageDiceId, QString(), 280, 55, 0, 0)),
      damageDie_(new controls::RGNumericSpinner(this, kDamageDieId, QString(), 330, 55, 0, 0)),
      damageModifier_(new controls::RGNumericSpinner(this, kDamageModifierId, QString(), 380, 55, 0, 0)),
      primary_(new controls::RGCheckBox(this, kPrimaryId, QStringLiteral("Primary Attack"), 280, 80, 150, 15)),
      ranged_(new controls::RGCheckBox(this, kRangedId, QStringLiteral("Ranged Attack"), 280, 100, 150, 15)),
      touch_(new controls::RGCheckBox(this, kTouchId, QStringLiteral("Touch Attack"), 280, 120, 150, 15)),
      suggest_(new controls::RGButton(this, kSuggestId, controls::kNoKey, QStringLiteral("&Suggest"), 10, 280, 65, 29)),
      attackButton_(
          new controls::RGButton(this, kAttackId, controls::kNoKey, QStringLiteral("&Attack"), 85, 280, 65, 29)),
      damage_(new controls::RGButton(this, kDamageId, controls::kNoKey, QStringLiteral("&Damage"), 160, 280, 65, 29)) {
  number_->SetRange(0, 20);
  bonus_->SetRange(-20, 200);
  // The flag is switched off only around ShowBonus's SetValue.
  bonus_->notifying = true;
  damageDice_->SetRange(0, 40);
  damageDie_->SetRange(0, 40);
  damageModifier_->SetRange(-20, 40);
  AddTabStop(name_);
  AddTabStop(plural_);
  AddTabStop(other_);
  AddTooltip(primary_, QStringLiteral("Check if this attack is a primary attack."));
  AddTooltip(ranged_, QStringLiteral("Check if this attack is a ranged attack."));
  AddTooltip(touch_, QStringLiteral("Check if this attack is a touch attack."));
  AddTooltip(number_, QStringLiteral("Number of attacks at this modifier and damage."));
  AddTooltip(bonus_, QStringLiteral("Total attack modifier."));
  AddTooltip(damageDice_, QStringLiteral("Number of damage dice."));
  AddTooltip(damageDie_, QStringLiteral("Size of each damage dice."));
  AddTooltip(damageModifier_, QStringLiteral("Mofifier to damage."));
  AddTooltip(suggest_,
             QStringLiteral("Make a logical hit and damage selection based on creature statistics and attack type."));
  AddTooltip(attackButton_, QStringLiteral("Make a logical to-hit selection based on creature statistics."));
  AddTooltip(damage_, QStringLiteral("Make a logical damage selection based on creature statistics."));
  // Button and check box commands go to the Cm handlers. Edit and spinner changes arrive as
  // messages carrying the control id in WPARAM.
  Responses().OnCommand(kSuggestId, [this] { CmSuggest(); });
  Responses().OnCommand(kAttackId, [this] { CmAttack(); });
  Responses().OnCommand(kDamageId, [this] { CmDamage(); });
  Responses().OnCommand(kPrimaryId, [this] { CmPrimary(); });
  Responses().OnCommand(kRangedId, [this] { CmRanged(); });
  Responses().OnCommand(kTouchId, [this] { CmTouch(); });
  Responses().OnMessage(controls::RGM_EDITCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvEditChanged(static_cast<int>(w), l); });
  Responses().OnMessage(controls::RGM_SPINCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvSpinChanged(static_cast<int>(w), l); });
}

RGCreature* RGCreatureAttackPage::OwnerCreature() const {
  RGCreature* current = CurrentCreatureWithStats();
  // Gives null once the current creature is no longer the one the page was bound to.
  return current && current == creature_ ? current : nullptr;
}

RGCreatureAttack* RGCreatureAttackPage::Attack() const {
  RGCreature* creature = OwnerCreature();
  // The index is checked against the current count on every call, so a list that has shrunk gives
  // null rather than a stale attack.
  if (!creature || position_ < 0 || position_ >= creature->attacks.Count()) return nullptr;
  return &creature->attacks.Items[static_cast<std::size_t>(position_)];
}

// Binds the page by finding the attack's address among the current creature's attacks. A null
// attack changes nothing. An address that is not found leaves the page unbound, and its controls
// are not refilled.
void RGCreatureAttackPage::SetItem(RGCreatureAttack* attack) {
  if (!attack) return;
  RGCreature* creature = CurrentCreatureWithStats();
  creature_ = nullptr;
  position_ = -1;
  if (creature)
    for (std::size_t i = 0; i < creature->attacks.Items.size(); ++i)
      if (&creature->attacks.Items[i] == attack) {
        creature_ = creature;
        position_ = static_cast<int>(i);
      }
  if (!creature_) return;
  primary_->setChecked(attack->primary != 0);
  ranged_->setChecked(attack->ranged != 0);
  touch_->setChecked(attack->touch != 0);
  name_->SetText(QString::fromStdString(attack->name), false);
  plural_->SetText(QString::fromStdString(attack->plural), false);
  other_->SetText(QString::fromStdString(attack->other), false);
  ShowNumbers();
  update();
}

// isHidden is true only when this page itself was hidden, not when an ancestor was; dropping the
// binding then keeps an old index from being used later.
void RGCreatureAttackPage::hideEvent(QHideEvent* event) {
  // Hidden by the window: the creature's attacks may be replaced before it shows again.
  if (isHidden()) {
    creature_ = nullptr;
    position_ = -1;
  }
  controls::RGCampaignControl::hideEvent(event);
}

void RGCreatureAttackPage::ShowBonus() {
  const RGCreatureAttack* attack = Attack();
  if (!attack) return;
  bonus_->notifying = false;
  bonus_->SetValue(attack->bonus, false);
  bonus_->notifying = true;
}

// Fills the spinners with SetValueQuiet, then the bonus, and then repaints them.
void RGCreatureAttackPage::ShowNumbers() {
  const RGCreatureAttack* attack = Attack();
  if (!attack) return;
  number_->SetValueQuiet(attack->number);
  damageDice_->SetValueQuiet(attack->numDice);
  damageDie_->SetValueQuiet(attack->sizeDice);
  damageModifier_->SetValueQuiet(attack->modifier);
  ShowBonus();
  for (QWidget* control : std::vector<QWidget*>{number_, damageDice_, damageDie_, damageModifier_, bonus_})
    control->update();
}

// The following lines are captured before the edit, since the edit may change the attacks they are
// rebuilt from. When the page is unbound or the edit returns false, nothing is rewritten or
// marked.
bool RGCreatureAttackPage::EditAttack(const std::function<bool(RGCreature&, RGCreatureAttack&)>& edit) {
  RGCreatureAttack* attack = Attack();
  RGCreature* creature = OwnerCreature();
  if (!attack || !creature) return false;
  const RGCreature::LinesFollowingAttacks following = creature->AttackLinesFollowing();
  if (!edit(*creature, *attack)) return false;
  creature->RewriteAttackLines(following);
  creature->MarkEdited();
  return true;
}

void RGCreatureAttackPage::CmSuggest() {
  if (!Attack()) return;
  const std::vector<std::string> names(kSuggestedAttackNames.begin(), kSuggestedAttackNames.end());
  const int result = platform::Ui().InputBox(1003, names, "Selection", "Select one of the following:", false);
  // The box's result, less 10, is taken as an index into the names; a cancel or an index outside
  // the list ends the command with no change.
  const int chosen = result - 10;
  if (result == platform::IDCANCEL || chosen < 0 || chosen >= static_cast<int>(names.size())) return;
  if (!EditAttack([&](RGCreature& creature, RGCreatureAttack& attack) {
        SuggestAttack(creature, attack, names[static_cast<std::size_t>(chosen)]);
        return true;
      }))
    return;
  // The name and plural are reloaded along with the numbers; Other is not.
  name_->SetText(QString::fromStdString(Attack()->name), false);
  plural_->SetText(QString::fromStdString(Attack()->plural), false);
  ShowNumbers();
}

void RGCreatureAttackPage::CmAttack() {
  // SuggestAttackBonus's result decides whether the change is kept and the bonus shown again.
  if (EditAttack([](RGCreature& creature, RGCreatureAttack& attack) { return SuggestAttackBonus(creature, attack); }))
    ShowBonus();
}

void RGCreatureAttackPage::CmDamage() {
  if (EditAttack([](RGCreature& creature, RGCreatureAttack& attack) { return SuggestDamage(creature, attack); }))
    ShowNumbers();
}

void RGCreatureAttackPage::CmPrimary() {
  // The box's new state is read before the edit; only the bonus is shown again afterwards.
  const bool ticked = primary_->isChecked();
  if (EditAttack([ticked](RGCreature& creature, RGCreatureAttack& attack) {
        SetAttackPrimary(creature, attack, ticked);
        return true;
      }))
    ShowBonus();
}

void RGCreatureAttackPage::CmRanged() {
  const bool ticked = ranged_->isChecked();
  if (EditAttack([ticked](RGCreature& creature, RGCreatureAttack& attack) {
        SetAttackRanged(creature, attack, ticked);
        return true;
      }))
    ShowBonus();
}

void RGCreatureAttackPage::CmTouch() {
  const bool ticked = touch_->isChecked();
  // Only the flag changes, so nothing is shown again.
  EditAttack([ticked](RGCreature&, RGCreatureAttack& attack) {
    attack.touch = ticked ? 1 : 0;
    return true;
  });
}

LRESULT RGCreatureAttackPage::EvEditChanged(int id, LPARAM lParam) {
  // Acts only when an edit is left after a change. Text is cut to kTextLimit.
  if (lParam != controls::kEditLeftAfterChange) return 0;
  EditAttack([&](RGCreature& creature, RGCreatureAttack& attack) {
    if (id == kNameId) {
      attack.name = name_->GetText().left(kTextLimit).toStdString();
      // A new name also renames the selected tree item and syncs the natural attacks.
      RenameSelectedTreeItem(this, attack.name);
      creature.SyncNaturalAttacks();
    } else if (id == kPluralId) {
      attack.plural = plural_->GetText().left(kTextLimit).toStdString();
    } else if (id == kOtherId) {
      attack.other = other_->GetText().left(kTextLimit).toStdString();
    } else {
      // Any other id returns false, so EditAttack rewrites nothing.
      return false;
    }
    return true;
  });
  return 0;
}

LRESULT RGCreatureAttackPage::EvSpinChanged(int id, LPARAM lParam) {
  // The value comes from the message; the bonus is read from its spinner instead.
  const int value = controls::TaggedValue(lParam);
  EditAttack([&](RGCreature& creature, RGCreatureAttack& attack) {
    switch (id) {
      case kNumberId: attack.number = value; break;
      case kDamageDiceId: attack.numDice = value; break;
      case kDamageDieId: attack.sizeDice = value; break;
      case kDamageModifierId: attack.modifier = value; break;
      case kBonusId: attack.bonus = bonus_->GetValue(); break;
      default: return false;
    }
    // Only the count and the dice sync the natural attacks; the modifier and bonus do not.
    if (id == kNumberId || id == kDamageDiceId || id == kDamageDieId) creature.SyncNaturalAttacks();
    return true;
  });
  return 0;
}

namespace {

// Where the attack page's parts go for its size: the texts on the left, the
// numbers on the right, each after its label, the damage dice in one row with
// "d" and "+" between them and the marks below.
struct AttackPageLayout {
  // Label width is the widest of the three labels plus 10. At a width of 550 with 110 for labels,
  // numbers is max(250, min(280, 275)) = 275. At a width of 400 it is min(205, 125) = 125, raised
  // to 250.
  explicit AttackPageLayout(const QWidget& page)
      : w(page.width()),
        h(page.height()),
        labels(controls::RGCampaignControl::LabelWidth(
                   {QStringLiteral("Number of Attacks"), QStringLiteral("Attack Modifier"), QStringLiteral("Damage")}) +
               10),
        // The numbers start right of the middle, or further left when the page is too narrow for them.
        numbers(std::max(250, std::min(w / 2 + 5, w - 5 - kDamageWidth - labels))) {}

  static constexpr int kDamageWidth = 160, kNumberTop = 5, kBonusTop = 33, kDamageTop = 61, kMarksTop = 95;
  static constexpr int kMarkStep = 20, kSpinnerStep = 57;
  // The x at which the spinners start, just after their labels.
  int Fields() const { return numbers + labels; }
  // Space left for the text fields between x 45 and the numbers' labels, at least 20: 215 when
  // numbers is 275.
  int TextWidth() const { return std::max(20, numbers - 15 - 45); }

  int w, h, labels, numbers;
};

}  // namespace

// The base handler runs first. Text fields keep x 45, and spinners start at Fields. The die and
// modifier spinners each sit kSpinnerStep further right, the check boxes go 20 apart below the
// numbers, and the buttons sit 50 above the bottom.
void RGCreatureAttackPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const AttackPageLayout l(*this);
  const int h = height(), fields = l.Fields();
  name_->setGeometry(45, 5, l.TextWidth(), 20);
  plural_->setGeometry(45, 30, l.TextWidth(), 20);
  other_->setGeometry(45, 55, l.TextWidth(), 20);
  number_->MoveTo(fields, AttackPageLayout::kNumberTop, number_->width(), 24, false);
  bonus_->setGeometry(fields, AttackPageLayout::kBonusTop, 50, 24);
  damageDice_->MoveTo(fields, AttackPageLayout::kDamageTop, damageDice_->width(), 24, false);
  damageDie_->MoveTo(fields + AttackPageLayout::kSpinnerStep, AttackPageLayout::kDamageTop, damageDie_->width(), 24,
                     false);
  damageModifier_->MoveTo(fields + 2 * AttackPageLayout::kSpinnerStep, AttackPageLayout::kDamageTop,
                          damageModifier_->width(), 24, false);
  controls::RGCheckBox* const marks[] = {primary_, ranged_, touch_};
  for (int i = 0; i < 3; ++i)
    marks[i]->setGeometry(l.numbers, AttackPageLayout::kMarksTop + AttackPageLayout::kMarkStep * i, 150, 15);
  suggest_->setGeometry(10, h - 50, 65, 29);
  attackButton_->setGeometry(85, h - 50, 65, 29);
  damage_->setGeometry(160, h - 50, 65, 29);
  update();
}

std::vector<controls::PageLabel> RGCreatureAttackPage::Labels() const {
  const AttackPageLayout l(*this);
  // Level with the field: the text sits 7 below a 20-high edit's top, 9 below a spinner's.
  const int between = damageDice_->width() + (AttackPageLayout::kSpinnerStep - damageDice_->width()) / 2 - 4;
  return {
      {QStringLiteral("Name"), 0, name_->y() + 7, name_},
      {QStringLiteral("Plural"), 0, plural_->y() + 7, plural_},
      {QStringLiteral("Other"), 0, other_->y() + 7, other_},
      {QStringLiteral("Number of Attacks"), l.numbers, number_->y() + 9, number_},
      {QStringLiteral("Attack Modifier"), l.numbers, bonus_->y() + 9, bonus_},
      {QStringLiteral("Damage"), l.numbers, damageDice_->y() + 9, damageDice_},
      {QStringLiteral("d"), damageDice_->x() + between, damageDice_->y() + 9, damageDie_},
      {QStringLiteral("+"), damageDie_->x() + between, damageDie_->y() + 9, damageModifier_},
  };
}

void RGCreatureAttackPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  // Labels are worked out on each paint, so they follow the fields wherever resizeEvent last put
  // them.
  DrawLabels(painter, Labels());
}
