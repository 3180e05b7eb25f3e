#pragma once
// The dungeon (and encounter group) page and the room, features and trap pages.
class RGPageHost;

void RegisterDungeonRoomPages(RGPageHost& host);
