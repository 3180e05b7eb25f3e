#pragma once
// A character's equipment: carried items that tie an object of the
// configuration to what makes this copy particular (quantity, size, material,
// masterwork, mighty rating, magic item, coin, equip state, the item it is
// mounted on), their display names, costs and weights, and the "<items
// carried>" section.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "character/affects.h"
#include "generators/magic_items.h"
#include "platform/tagged_reader.h"
#include "rules/coins.h"
#include "rules/materials.h"

class Obj_Data;
class PickCharacter;
struct SpecificArmsFacts;
class RGStrings;

// Equip states (the equip-state vocabulary).
enum EquipStateCode : int {
  kEquipNone = 0,
  kEquipMainHand = 1,
  kEquipOffHand = 2,
  kEquipWornArmor = 3,
  kEquipShield = 4,
  kEquipWornClothing = 5,
  kEquipDualMainHand = 6,
  kEquipDualOffHand = 7,
  kEquipTwoHands = 8,
  kEquipStored = 9,
};

// An object of the configuration, held by its name (and head, for a double
// weapon): the record is the object of that name in the rules now loaded,
// wherever the list has put it. One the loaded rules lack keeps its name, so it
// is written back as it was read. Not owned.
class ObjectRef {
 public:
  ObjectRef() = default;
  // The object of the configuration's list; none for anything else.
  explicit ObjectRef(const Obj_Data* object);
  // An object known only by its name (and head), which the loaded rules may lack.
  static ObjectRef Named(std::string_view name, bool secondHead = false);
  // The second head of a double weapon of that name, else the object of the name;
  // held as the second head even while the loaded rules lack it.
  static ObjectRef SecondHeadNamed(std::string_view name);
  const Obj_Data* get() const;
  const Obj_Data* operator->() const { return get(); }
  const Obj_Data& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Position of the object in the loaded rules; -1 when they lack it.
  int Position() const;
  // The name held; empty for no object.
  const std::string& Name() const { return name_; }
  // Holds the object by another name: the one it is about to take.
  void Rename(std::string_view name) { name_ = std::string(name); }
  // Names an object the loaded rules lack.
  bool IsMissing() const { return !name_.empty() && !get(); }
  // Holds the second head of a double weapon (whether or not the rules have it).
  bool IsSecondHead() const { return secondHead_; }
  bool operator==(const ObjectRef& other) const { return get() == other.get() && name_ == other.name_; }

 private:
  mutable std::string name_;
  bool secondHead_ = false;
  mutable int position_ = -1;  // where the object was last found
};

class ItemCarried {
 public:
  // The object's affects become the item's own.
  explicit ItemCarried(const Obj_Data* object = nullptr);
  // The copy has its own material, magic item and coin; it takes the other's
  // affects only when the item has an object.
  ItemCarried(const ItemCarried& other);
  ItemCarried& operator=(const ItemCarried& other);
  ItemCarried(ItemCarried&&) noexcept = default;
  ItemCarried& operator=(ItemCarried&&) noexcept = default;

  // Position of the object among the configuration's objects with that
  // second-head flag; -1 without object.
  int GetObjectIndex(bool secondHead) const;
  // 1 when the configuration has the material (copied in); 0 and a plain "None"
  // material otherwise.
  int SetMaterialByName(std::string_view name);
  bool HasMaterial() const;

  // Each keeps an attached coin's count equal to the quantity.
  void SetQuantity(int n);
  void IncreaseQuantity();
  void DecreaseQuantity();  // never below 1

  void SetMasterwork(bool on);
  bool IsMasterwork() const;
  // A rating counts only on a composite bow; 0 removes the rating.
  void SetMighty(int rating);
  // The item's rating on a composite bow, 0 otherwise; a specific bow's is its
  // magic item's, the rating it was made with.
  int GetMighty() const;
  // Stores the magic item; its base object becomes the item's object, and the
  // item is masterwork (a specific item as the SRD makes it) with the magic
  // item's mighty rating.
  void SetMagicItem(std::optional<RGMagicItem> magicItem);
  // 0 removes the magic item; for weapons, armour and shields another bonus
  // makes one when needed and sets its bonus.
  void SetEnhancement(int bonus);
  int GetEnhancement() const;
  // The armour check penalty of an armour or shield as a positive number:
  // masterwork work takes one off, never below 0 (a specific item's own, as the
  // SRD gives it). 0 without object.
  int ArmorCheckPenalty() const;
  // Stat value n (0-19) of the item's object as this item has it: a specific
  // armour or shield its own figures (a mithral shirt's maximum Dexterity bonus
  // of +6), light armour slowing no one. 0 without object.
  int ObjectValue(int n) const;
  // A specific item of the tables (its magic item says so).
  bool IsSpecific() const { return MagicItem && MagicItem->specific; }
  // The weapon a specific weapon is wielded as (a sun blade, a short sword):
  // its handling and proficiency are the item's. None for any other item, or
  // when the loaded rules lack that weapon.
  const Obj_Data* WieldedAs() const;

  // The price of this item's masterwork work: each head of a double weapon half
  // the weapon's (the weapon is masterwork once, both heads being so), any other
  // item its object's; 0 without object.
  std::int64_t MasterworkPrice() const;
  // Total cost in base coin units, stored in Cost. The second head of a double
  // weapon leaves the weapon's own price to the first head, which carries it; a
  // specific item costs its magic item's whole price a piece.
  int ComputeCost();
  // 0 (out untouched) for a cost below 1; else the cost as coins, 1.
  int GetCostText(std::string& out) const;
  // Weight of one piece in tenths of a pound for a wearer of that size and a
  // material weight code: a weapon weighs as the size it was made for (a Small
  // sword half a Medium one), armour as its wearer's, a specific item as the SRD
  // gives it (a sleep arrow one of the twenty its base object holds); 0 without object.
  int ScaledWeight(int wearerSize, int weightCode) const;
  // The same in fine units (kFineWeightPerTenth to the tenth).
  std::int64_t FineWeight(int wearerSize, int weightCode) const;
  // "1 1/2 lb.", "2 3/10 lbs."...; "--" without object and "0 lbs." for no
  // weight, both false.
  bool GetWeightText(std::string& out, int wearerSize, int weightCode) const;
  // Writes the shown text to `out` and returns the name the item is known by
  // (the same text, except "Coin" for a coin item).
  std::string GetDisplayName(std::string& out) const;
  std::string GetDisplayName() const;
  // The shown text and, when mounted, " (on <item>)".
  void GetFullName(std::string& out) const;

  // Size code of the size name, stored and returned; -1 leaves the size.
  int SetSizeByName(std::string_view name);

  // Whether an item of the list is named as AttachedTo.
  bool IsAttachmentPresent(const std::vector<ItemCarried>& list) const;
  // Whether the first item of the list named so is not this item.
  bool IsOtherItemNamed(const std::vector<ItemCarried>& list, std::string_view text) const;
  // Keeps a mount that is another item of the list (weapon affects then aim at
  // a weapon mount's object) and returns true; otherwise clears it.
  bool ResolveAttachment(const std::vector<ItemCarried>& list);
  // The same with the mount's position in the list already found (-1: none).
  bool ResolveAttachmentAt(const std::vector<ItemCarried>& list, int mount);
  void ClearAttachment();
  // The target of every critical and weapon attack/damage affect becomes the text.
  void SetWeaponAffectTargets(std::string_view text);

  // One item of the section. Read fills a fresh item without object and tells
  // whether the item said which head of a double weapon it is (files written
  // before said nothing of it).
  void Write(std::ostream& out) const;
  bool Read(platform::TaggedReader& in);

  bool Tagged = true;  // false only for an item read from the old form
  bool Free = false;   // given, not bought
  // The display name of the feat that gave the item (a half-dragon's claws), so
  // that it goes with the feat; empty for an item nothing held gave.
  std::string GivenBy;
  int Cost = 0;        // base coin units, as last computed
  ObjectRef Object;
  std::optional<RGMagicItem> MagicItem;
  RGMaterial Material;
  std::string AttachedTo = "None";
  int EquipState = kEquipNone;
  int Quantity = 1;
  RGAffects Affects;
  std::optional<RGCoin> Coin;
  int Size = 4;  // Medium

  // A weapon of a Mighty rating (its object's flag).
  bool IsCompositeBow() const;

 private:
  bool IsSecondHead() const;
  // The facts of a specific item beyond its entry; none for any other item.
  const SpecificArmsFacts* SpecificFacts() const;
};

class ItemsCarried {
 public:
  // Appends a copy; with the twin flag also the double weapon's other head (OtherHeadOf).
  void Add(const ItemCarried& item, bool withTwin);
  // The other head of the double weapon the item is a head of: of the item's
  // size and quantity, free as it is, masterwork as it is (a double weapon is made
  // masterwork whole), and sharing a specific weapon's magic item, whose price
  // stays with the first head. None for any other item.
  static std::optional<ItemCarried> OtherHeadOf(const ItemCarried& item);
  // Position of the other head of the double weapon whose head is at the
  // position: each weapon's heads are kept side by side, its first head before
  // its other head; a head read without that neighbour pairs with the first
  // head of the same weapon left without one. -1 for any other item and for a
  // head alone.
  int OtherHeadPosition(int position) const;
  // False, nothing added, when the loaded rules lack an object of the name.
  bool AddObjectByName(std::string_view name, bool withTwin, bool free, int size, int quantity);
  void AddObjectSized(const Obj_Data& object, bool withTwin, int size);
  // Nothing for a position the configuration has no object at.
  void AddObjectByIndex(int position, bool withTwin);
  void AddMagicItem(RGMagicItem magicItem);
  // Adds the natural weapons the character's affects give it and that it does
  // not carry yet; returns the number of configuration objects.
  int AddNaturalAttacks(PickCharacter& character);

  // Stat value n (0-19) of the item's object as the item has it (ItemCarried::ObjectValue); 0 without one.
  int GetObjectValue(int position, int n) const;
  int FindNthOfKind(int n, int kind) const;
  int FindNthCoin(int n) const;
  int FindByDisplayName(std::string_view text) const;
  // Whether an item's object has that name (ignoring case).
  bool HasObject(std::string_view name) const;
  int ResolveAttachments();
  // Appends the names of the items the item at the position can be mounted on.
  bool GetAttachTargets(RGStrings& targets, int position) const;
  // One item at most is worn as armour and one equipped as shield; clothing
  // asked to be worn takes the clothing state. Returns the item count.
  int SetEquipState(int position, int state);
  int FindByEquipState(int state) const;

  // "<items carried>", the item count, then each item. Read starts after
  // "<items carried>"; the count read is an upper bound. Of a file that did not
  // say which head an item is, a head is paired as TakeAsOtherHead says; the
  // names of the weapons so paired are added to `otherHeads` when given.
  void Write(std::ostream& out) const;
  void Read(platform::TaggedReader& in, std::vector<std::string>* otherHeads = nullptr);

  // For an item of a file that did not say which head it is: a first head of a
  // double weapon (plain or magic) right after a first head of the same weapon
  // is that weapon's other head, as every writer put the twin there. Makes the
  // item that second head and returns true; false, the item untouched, otherwise.
  bool TakeAsOtherHead(ItemCarried& item) const;
  // What the user is told of the weapons whose second head was so taken; empty for none.
  static std::string OtherHeadsText(const std::vector<std::string>& weapons);
  // A first head of a double weapon read without its other head (the rules it
  // was written under made the weapon of one head, as they once made the
  // quarterstaff) gains it right after itself, made as it is (OtherHeadOf).
  // Returns the names of the weapons so made whole.
  std::vector<std::string> GiveLoneHeadsTheirOther();
  // What the user is told of them; empty for none.
  static std::string LoneHeadsText(const std::vector<std::string>& weapons);

  // Magic ammunition that earlier versions kept priced as its base object's
  // bundle ("+1 Arrows (50)" as twenty arrows) held in its magic's price what the
  // tables ask for the fifty beyond that bundle; a magic shuriken was priced as
  // a weapon, its magic whole where it pays a fiftieth. Such an item (its magic priced
  // above what the loaded tables ask for its bonus and abilities, all known to
  // them) takes the tables' price for its magic and is priced for the pieces it
  // is. Returns the names of the items so priced again.
  std::vector<std::string> MendAmmunitionPrices();
  // What the user is told of them; empty for none.
  static std::string AmmunitionPricesText(const std::vector<std::string>& items);
  // A specific item of the tables whose mark a reader that knew none dropped
  // (it reads back as a plain magic item of its base object) is known by its
  // table name and is that specific item again. Returns the names of the items
  // so taken; run before the ammunition's prices are mended.
  std::vector<std::string> MendSpecificMarks();
  // What the user is told of them; empty for none.
  static std::string SpecificMarksText(const std::vector<std::string>& items);
  // What an earlier version left of the items read, made whole by the three
  // mends above in the order they need; a line for the user of each that changed something.
  std::vector<std::string> MendEarlierItems();

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  ItemCarried& operator[](std::size_t i) { return Items[i]; }
  const ItemCarried& operator[](std::size_t i) const { return Items[i]; }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<ItemCarried> Items;

 private:
  // Each item's other head by OtherHeadPosition's pairing; -1 where there is none.
  std::vector<int> HeadPartners() const;
};
