#pragma once
// The SRD's weapons as the special abilities of magic weapons see them, and the
// abilities' own words on where each may go, worked by hand for the tests that
// hold the gear page and the magic item roll to them.
#include <algorithm>
#include <iterator>
#include <string_view>

namespace srd {

// How the SRD has a weapon used.
enum class Use : char {
  kMelee = 'M',        // a melee weapon
  kThrownMelee = 'T',  // a melee weapon that can also be thrown (dagger, spear, throwing axe)
  kThrown = 'R',       // a ranged weapon that is thrown (dart, javelin, shuriken, net)
  kLauncher = 'L',     // a bow, crossbow or sling: it shoots ammunition
  kAmmunition = 'A',   // arrows, bolts and bullets
};

struct Weapon {
  std::string_view name;
  bool secondHead;
  std::string_view damage;  // B, P, S as the SRD lists them; empty for none (a net)
  Use use;
};

// Every weapon of the shipped rules, both heads of each double weapon, and the
// ammunition the magic weapon tables make ("Arrows (50)" of "Arrows (20)").
inline constexpr Weapon kWeapons[] = {
    // Simple melee weapons.
    {"Club", false, "B", Use::kThrownMelee}, {"Dagger", false, "PS", Use::kThrownMelee},
    {"Gauntlet", false, "B", Use::kMelee}, {"Heavy Mace", false, "B", Use::kMelee},
    {"Light Mace", false, "B", Use::kMelee}, {"Locked Gauntlet", false, "B", Use::kMelee},
    {"Longspear", false, "P", Use::kMelee}, {"Morningstar", false, "BP", Use::kMelee},
    {"Punching Dagger", false, "P", Use::kMelee}, {"Quarterstaff", false, "B", Use::kMelee},
    {"Quarterstaff", true, "B", Use::kMelee}, {"Shortspear", false, "P", Use::kThrownMelee},
    {"Sickle", false, "S", Use::kMelee}, {"Spear", false, "P", Use::kThrownMelee},
    {"Spiked Gauntlet", false, "P", Use::kMelee},
    // Simple ranged weapons.
    {"Dart", false, "P", Use::kThrown}, {"Heavy Crossbow", false, "P", Use::kLauncher},
    {"Javelin", false, "P", Use::kThrown}, {"Light Crossbow", false, "P", Use::kLauncher},
    {"Sling", false, "B", Use::kLauncher},
    // Martial melee weapons.
    {"Armor Spikes", false, "P", Use::kMelee}, {"Battleaxe", false, "S", Use::kMelee},
    {"Falchion", false, "S", Use::kMelee}, {"Flail", false, "B", Use::kMelee}, {"Glaive", false, "S", Use::kMelee},
    {"Greataxe", false, "S", Use::kMelee}, {"Greatclub", false, "B", Use::kMelee},
    {"Greatsword", false, "S", Use::kMelee}, {"Guisarme", false, "S", Use::kMelee},
    {"Halberd", false, "PS", Use::kMelee}, {"Handaxe", false, "S", Use::kMelee},
    {"Heavy Flail", false, "B", Use::kMelee}, {"Heavy Pick", false, "P", Use::kMelee},
    {"Heavy Shield Spikes", false, "P", Use::kMelee}, {"Kukri", false, "S", Use::kMelee},
    {"Lance", false, "P", Use::kMelee}, {"Light Hammer", false, "B", Use::kThrownMelee},
    {"Light Pick", false, "P", Use::kMelee}, {"Light Shield Spikes", false, "P", Use::kMelee},
    {"Longsword", false, "S", Use::kMelee}, {"Ranseur", false, "P", Use::kMelee},
    {"Rapier", false, "P", Use::kMelee}, {"Sap", false, "B", Use::kMelee}, {"Scimitar", false, "S", Use::kMelee},
    {"Scythe", false, "PS", Use::kMelee}, {"Short Sword", false, "P", Use::kMelee},
    {"Throwing Axe", false, "S", Use::kThrownMelee}, {"Trident", false, "P", Use::kThrownMelee},
    {"Warhammer", false, "B", Use::kMelee},
    // Martial ranged weapons.
    {"Composite Longbow", false, "P", Use::kLauncher}, {"Composite Shortbow", false, "P", Use::kLauncher},
    {"Longbow", false, "P", Use::kLauncher}, {"Shortbow", false, "P", Use::kLauncher},
    // Exotic melee weapons; a double weapon's second head deals its own damage.
    {"Bastard Sword", false, "S", Use::kMelee}, {"Dire Flail", false, "B", Use::kMelee},
    {"Dire Flail", true, "B", Use::kMelee}, {"Dwarven Urgrosh", false, "S", Use::kMelee},
    {"Dwarven Urgrosh", true, "P", Use::kMelee}, {"Dwarven Waraxe", false, "S", Use::kMelee},
    {"Gnome Hooked Hammer", false, "B", Use::kMelee}, {"Gnome Hooked Hammer", true, "P", Use::kMelee},
    {"Kama", false, "S", Use::kMelee}, {"Nunchaku", false, "B", Use::kMelee},
    {"Orc Double Axe", false, "S", Use::kMelee}, {"Orc Double Axe", true, "S", Use::kMelee},
    {"Sai", false, "B", Use::kThrownMelee}, {"Siangham", false, "P", Use::kMelee},
    {"Spiked Chain", false, "P", Use::kMelee}, {"Two-Bladed Sword", false, "S", Use::kMelee},
    {"Two-Bladed Sword", true, "S", Use::kMelee}, {"Whip", false, "S", Use::kMelee},
    // Exotic ranged weapons.
    {"Bolas", false, "B", Use::kThrown}, {"Hand Crossbow", false, "P", Use::kLauncher},
    {"Net", false, "", Use::kThrown}, {"Repeating Heavy Crossbow", false, "P", Use::kLauncher},
    {"Repeating Light Crossbow", false, "P", Use::kLauncher}, {"Shuriken", false, "P", Use::kThrown},
    // Ammunition, by the pieces the tables make of it.
    {"Arrows (50)", false, "P", Use::kAmmunition}, {"Crossbow Bolts (50)", false, "P", Use::kAmmunition},
    {"Sling Bullets (50)", false, "B", Use::kAmmunition},
};

inline const Weapon* FindWeapon(std::string_view name, bool secondHead = false) {
  const auto found = std::find_if(std::begin(kWeapons), std::end(kWeapons), [&](const Weapon& w) {
    return w.name == name && w.secondHead == secondHead;
  });
  return found == std::end(kWeapons) ? nullptr : &*found;
}

// Whether the weapon takes the ranged weapon abilities: a ranged weapon does;
// a melee weapon that can be thrown does only where the tables make it as a
// ranged weapon (a throwing axe of the common ranged weapons).
inline bool TakesRangedAbilities(const Weapon& w, bool madeAsRanged) {
  return w.use == Use::kThrown || w.use == Use::kLauncher || w.use == Use::kAmmunition ||
         (w.use == Use::kThrownMelee && madeAsRanged);
}

// Whether the SRD's words for the ability let it go on the weapon, taken as a
// ranged weapon or not, among the abilities of the table it takes:
// - keen: "only piercing or slashing melee weapons";
// - vorpal: a slashing melee weapon; disruption: a bludgeoning melee weapon;
// - throwing: "only on a melee weapon"; ki focus: "only melee weapons";
// - returning: "only on a weapon that can be thrown";
// - distance, seeking: "only on a ranged weapon" (ammunition is one);
// - brilliant energy: "only melee weapons, thrown weapons, and ammunition";
// - bane, the energies and their bursts, the alignments, merciful and
//   thundering go on any weapon ("bows, crossbows, and slings ... bestow" them
//   on their ammunition), as do speed, defending, dancing, ghost touch, mighty
//   cleaving, spell storing, vicious and wounding, whose words name no weapon.
inline bool Allows(const Weapon& w, bool asRanged, std::string_view ability) {
  const auto deals = [&w](char kind) { return w.damage.find(kind) != std::string_view::npos; };
  const bool melee = !asRanged && (w.use == Use::kMelee || w.use == Use::kThrownMelee);
  if (ability == "Keen") return melee && (deals('P') || deals('S'));
  if (ability == "Vorpal") return melee && deals('S');
  if (ability == "Disruption") return melee && deals('B');
  if (ability == "Throwing" || ability == "Ki Focus") return melee;
  if (ability == "Returning") return w.use == Use::kThrownMelee || w.use == Use::kThrown;
  if (ability == "Distance" || ability == "Seeking") return asRanged;
  if (ability == "Brilliant Energy") return w.use != Use::kLauncher;
  return true;
}

}  // namespace srd
