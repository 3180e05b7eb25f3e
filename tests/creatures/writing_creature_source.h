#pragma once
// A fake creature database that also writes the current creature's element
// when a rolled encounter asks, as the creature file does: "Creature" with its
// name and a "Creature-Stats" child.
#include "tests/creatures/fake_creature_source.h"
#include "xmldata/xml_attr.h"

class WritingCreatureSource : public FakeCreatureSource {
 public:
  void WriteCurrentCreatureXml(xmlNs* ns, xmlNode* parent) override {
    xmlNode* creature = XmlAddChild(parent, ns, "Creature");
    XmlSetText(creature, "Name", CurrentRecord()->name);
    XmlSetInt(XmlAddChild(creature, ns, "Creature-Stats"), "Hit-Die", CurrentRecord()->hitDieSize);
  }
};
