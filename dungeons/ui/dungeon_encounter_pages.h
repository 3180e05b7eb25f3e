#pragma once
// The encounter and treasure pages of dungeon rooms and adventure encounters.
class RGPageHost;

// Registers the encounter and treasure pages with the window's page host.
void RegisterDungeonEncounterPages(RGPageHost& host);
