#pragma once
// The d20 rules of a creature's attacks, in one place for the stat block check,
// the attack lines and the attacks that follow an edit of the creature.
//
// An attack record holds the figure its attack is made with: a weapon in the
// main hand and a primary natural attack their single attack, a secondary
// natural attack and a weapon in another hand their attack beside the others of
// a full attack. A full attack changes the main hand's figure when other hands
// attack too, gives a weapon its iterative attacks and the off hand the extra
// attacks its feats give.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RGCreatureAttack;
class Obj_Data;

// What the rules need to know of the creature that attacks.
struct AttackerFigures {
  int baseAttack = 0;
  int size = 4;
  int strength = 10;  // scores; -1 for none
  int dexterity = 10;
  int creatureType = -1;  // row of the configuration's creature types
  std::string subTypes;   // "Air, Extraplanar"
  std::vector<std::string> feats;
  // A creature that can take a single action a round (a zombie) makes no full attack.
  bool singleActionsOnly = false;
  // Each of its weapons in a main hand of its own (an ettin's heads each guide an arm).
  bool eachHandAMainHand = false;

  bool HasFeat(std::string_view feat) const;
  bool operator==(const AttackerFigures&) const = default;
};

// "Off-hand dagger": the attack of a weapon held in another hand than the main one.
bool IsOffHandAttack(const RGCreatureAttack& attack);
// The manufactured weapon of the configuration an attack is made with, known by
// its whole name; the words of a magic weapon's special abilities before it
// ("Vorpal longsword", "Holy composite longbow") and its "of ..." after it
// ("Heavy mace of disruption") are no part of it. Null for a natural attack.
const Obj_Data* AttackWeapon(const RGCreatureAttack& attack);

enum class AttackRole {
  Weapon,     // a manufactured weapon in the main hand
  OffHand,    // a weapon in another hand: named so, or a weapon not primary of a creature trained to fight with several
  Natural,    // a primary natural attack
  Secondary,  // any other attack not primary: a natural one, or a weapon struck beside natural attacks
};
AttackRole RoleOf(const AttackerFigures& attacker, const RGCreatureAttack& attack);

// A composite bow whose Strength rating is not known yet was made for the
// attacker's Strength: it takes that rating (no rating below +0).
void RateMightyBows(const AttackerFigures& attacker, std::vector<RGCreatureAttack>& attacks);

// How much of its Strength modifier an attack puts into its damage: none (a
// touch, a shot), half, all or half again, or a share of its own (a bow's
// rating caps it). A penalty counts whole whatever the share.
enum class StrengthShare : std::uint8_t { None, Half, Full, OneAndHalf, Own };
// The damage a share of that Strength modifier gives; 0 for None and Own.
long long StrengthDamage(int strengthModifier, StrengthShare share);

// An attack's bonus and damage modifier as the rules give them.
struct RuleFigures {
  long long bonus = 0;
  long long damage = 0;
  bool rolled = true;   // false for an attack that hits without a roll (a swarm's)
  bool damaged = true;  // false without damage dice: no damage modifier
  StrengthShare share = StrengthShare::None;
};

// What each attack record holds by the rules (see the top of this file).
std::vector<RuleFigures> RecordFiguresByRules(const AttackerFigures& attacker,
                                              const std::vector<RGCreatureAttack>& attacks);
// A secondary attack made alone: the full bonus and Strength.
RuleFigures AloneFiguresByRules(const AttackerFigures& attacker, const RGCreatureAttack& attack);
// The Strength share a record's damage holds at the attacker's figures (`rules`
// what the rules give it there): the rules' share when the record's damage is
// theirs; else the share of all, half again or half its Strength that, with
// what more the record's bonus holds over the rules' (a magic weapon's
// enhancement), gives the record's damage (a wyvern zombie's talon with all
// of it, a chimera's three heads all primary); else the rules' share, the
// record holding something more of its own. Strength shares only: a touch or
// a bow keeps the rules' own.
StrengthShare HeldStrengthShare(const AttackerFigures& attacker, const RuleFigures& rules,
                                const RGCreatureAttack& record);
// A record's bonus and damage modifier moved from the creature's figures
// `before` to `now` (`was` and `is` what the rules give it at each): by what the
// rules give more or less; but a record that holds an attack's full bonus made
// alone where the rules give it less (a chimera's three heads, all primary) keeps
// the full bonus, and a record's damage keeps the Strength share it holds
// (`held`, as HeldStrengthShare finds it at `before`).
void FollowRecordFigures(const AttackerFigures& before, const AttackerFigures& now, const RuleFigures& was,
                         const RuleFigures& is, StrengthShare held, RGCreatureAttack& record);

// The ways a creature attacks in a full round, as positions in its attack list.
// Each primary attack opens one. A weapon in another hand joins the way of the
// main hand's weapon listed nearest before it (else after it). A secondary
// natural attack joins every weapon's way (a slam or claw not that of a weapon
// held in both hands) and the way of the natural attacks
// listed nearest before it (else after it); a way that opens with a touch only
// when there is no other. Both look for ways that reach as they do, a ranged
// attack without such ways for melee ones. An attack with no way to join opens
// its own. Each way's attacks come with the bonuses they make in a full attack: from the
// record's bonus, the main hand's penalty for other hands, a weapon's iterative
// attacks (none for a thrown one without Quick Draw) and the off hand's extra
// attacks (Improved and Greater Two-Weapon or Multiweapon Fighting).
struct FullAttack {
  std::size_t at = 0;
  std::vector<int> bonuses;
};
std::vector<std::vector<FullAttack>> FullAttackWays(const AttackerFigures& attacker,
                                                    const std::vector<RGCreatureAttack>& attacks);

// An attack the Attack line shows: a record, with the bonus and damage modifier
// it is made with alone (a secondary attack with all its Strength, or the
// share its record holds when that is more: a dragon skeleton's tail).
struct SingleAttack {
  std::size_t at = 0;
  int bonus = 0;
  int modifier = 0;
  bool withNumber = false;  // made all at once ("5 bites")
};
// Every way the creature may attack with a standard action: each primary attack
// and, beside them, each secondary attack made alone; a creature whose
// attacks are all secondary makes them as they are.
std::vector<SingleAttack> SingleAttacks(const AttackerFigures& attacker, const std::vector<RGCreatureAttack>& attacks);

// The "other" text of an attack made all at once as a standard action (a hydra's
// heads, a volley of spikes).
inline constexpr std::string_view kAllAtOnce = "all at once";
bool IsMadeAllAtOnce(const RGCreatureAttack& attack);
