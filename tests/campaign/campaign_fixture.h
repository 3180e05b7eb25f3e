#pragma once
// Campaign tests run on the dungeon tests' configuration: tables "Level 1" ..
// "Level 24" whose one entry (one die side) always comes, each a line of
// "Goblin <level>" with 2d1+1 appearing, known to the fake creature database.
#include <libxml/tree.h>

#include <string>

#include "campaign/campaign.h"
#include "tests/dungeons/dungeon_fixture.h"
#include "xmldata/xml_file.h"

class CampaignTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    AddLevelTables();
  }

  // A group of `count` encounters named "<name> <i>", without a table.
  static RGAdventureEncounters Group(const std::string& name, int count, int level = 1) {
    RGAdventureEncounters group;
    group.Name = name;
    group.Level = level;
    for (int i = 0; i < count; ++i) {
      AdventureEncounter encounter;
      encounter.Name = name + " " + std::to_string(i + 1);
      group.AddEncounter(encounter);
    }
    return group;
  }

  // The campaign's document parsed back.
  static XmlDocPtr Parse(const std::string& text) { return ParseXmlMemory(text).doc; }

  // The children of the root by local name, in order, joined by blanks.
  static std::string RootChildren(xmlDoc* doc) {
    std::string names;
    for (xmlNode* c = xmlDocGetRootElement(doc)->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      if (!names.empty()) names += ' ';
      names += reinterpret_cast<const char*>(c->name);
    }
    return names;
  }
};
