#pragma once
// The race, feat, skill, string list and skill synergy pages of the configuration editor.
class RGPageHost;

void RegisterRaceFeatSkillPages(RGPageHost& host);
