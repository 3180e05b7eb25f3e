#pragma once
// The "Domain" and "Deity" elements with their sub-files in the folder Deities,
// the older "Domains" list and the read-only "Domain-Spell-Update".
#include <libxml/tree.h>

#include "editors/deities.h"
#include "editors/domains.h"

void WriteDomain(const RGDomain& domain, xmlNs* ns, xmlNode* parent, bool subFile);
// Every domain in list order; returns their number.
int WriteDomains(const RGDomains& domains, xmlNs* ns, xmlNode* parent, bool subFile);
void ReadDomain(xmlDoc* doc, RGDomain& domain, xmlNs* ns, xmlNode* element);
void ReadGrantedPowers(xmlDoc* doc, RGDomain& domain, xmlNs* ns, xmlNode* element);
// Appends each "Domain" whose name the list lacks.
void ReadDomains(xmlDoc* doc, RGDomains& domains, xmlNs* ns, xmlNode* element);
// Adds the spells the configuration's domain of that name lacks.
void ReadDomainSpellUpdate(xmlDoc* doc, xmlNs* ns, xmlNode* element);

void WriteDeity(const RGDeity& deity, xmlNs* ns, xmlNode* parent, bool subFile);
void ReadDeity(xmlDoc* doc, RGDeity& deity, xmlNs* ns, xmlNode* element);
