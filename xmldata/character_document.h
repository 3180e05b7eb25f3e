#pragma once
// The character document: a "Character-File" root holding one "Character"
// element with everything a character is made of, and the values the rules
// compute from it so that stylesheets can print sheets without the rules. The
// reader takes back what the character is made of and lets it recompute the rest.
//
//   character_document_write.cpp   the document and the "Character" element
//   character_document_parts.cpp   the "Item" and "Skill" elements and the weapon texts
//   character_document_spells.cpp  the "Spells" element
//   character_document_read.cpp    the reader and the embedding in character-list items
//   character_document_texts.cpp   the signed, size, weight and rank texts
#include <libxml/tree.h>

#include <filesystem>
#include <set>

#include <string>
#include <string_view>

#include "xmldata/xml_document.h"

class character;
class ItemCarried;

class RGXMLCharacter : public RGXMLClass {
 public:
  explicit RGXMLCharacter(std::string_view fileName = {}, bool openNow = false) : RGXMLClass(fileName, openNow) {}

  void SetCharacter(character* who) { character_ = who; }
  character* GetCharacter() const { return character_; }

  // Builds the document for the character (a given one becomes the object's)
  // and saves it under the file name. 0 after saving, 1 without a character,
  // 2 when the file could not be written.
  int Write(character* who = nullptr);
  // Appends the "Character" element for the object's character to the parent
  // in `ns`; 1 and nothing appended without a character, else 0.
  int WriteCharacterElement(xmlNs* ns, xmlNode* parent);
  int WriteCharacterElementFor(character* who, xmlNs* ns, xmlNode* parent) {
    SetCharacter(who);
    return WriteCharacterElement(ns, parent);
  }
  // The "Daily-Spells" and "Domain-Spell" children of a "Spells" element.
  void WriteSpells(character& who, xmlNs* ns, xmlNode* spells);
  // The spell's "Chart" element from the first spell chart describing it, or nothing.
  void WriteSpellChart(std::string_view spellName, xmlNs* ns, xmlNode* spell);

  // Takes the document over and reads it into the character. Errors go to the
  // user; the character is untouched when the document is missing or empty.
  void Read(XmlDocPtr doc, character& who);
  void ReadRoot(character& who);
  void ReadCharacterElement(character& who, xmlNode* element);

 private:
  void WriteItem(character& who, const ItemCarried& item, int position, xmlNs* ns, xmlNode* parent);
  void WriteSkill(character& who, int skill, xmlNs* ns, xmlNode* parent);
  void ReadInclude(xmlNode* element);

  character* character_ = nullptr;  // not owned
  xmlNs* ns_ = nullptr;             // the schema declaration of the document being read
  xmlNs* xi_ = nullptr;             // the XInclude declaration of the document being read
  std::set<std::filesystem::path> included_;  // real paths of the files its includes read
};

// Reads the character document of a character-list item's file and appends its
// "Character" element under the item; the document is taken over.
// The "Attack-Bonus" element of a character: base, melee and ranged bonuses
// with their ability parts, size bonus and grapple. Creature elements carry it
// too, vouching for the armour: a creature wears the armour it is described with
// proficiently.
void WriteAttackBonusElement(character& c, xmlNs* ns, xmlNode* parent, bool proficientWithArmor = false);

void EmbedListItemCharacter(XmlDocPtr characterDoc, xmlNs* ns, xmlNode* item);
// Makes the character lists embed characters with EmbedListItemCharacter.
void InstallCharacterListEmbedding();
