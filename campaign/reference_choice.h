#pragma once
// The pick lists through which the user chooses what a map line refers to: a
// kind, then a dungeon, room, encounter group, encounter or encounter table.
#include "campaign/campaign_reference.h"

class Campaign;
class Dungeon;
class RGAdventureEncounters;

// Each answers the position of the chosen entry, or -1 on Cancel.
int ChooseReferenceType();
int ChooseDungeonReference(const Campaign& campaign);
int ChooseRoomReference(const Dungeon& dungeon);
int ChooseLocaleReference(const Campaign& campaign);
int ChooseEncounterReference(const RGAdventureEncounters& group);
int ChooseEncounterTableReference();

// Lets the user choose a reference in the campaign. A cancel at any step, or the
// kind "None", leaves the reference as it was; otherwise the kind and the names
// it needs are set, and a name the kind does not use keeps its value.
void EditReference(RGCampaignReference& reference, Campaign& campaign);
