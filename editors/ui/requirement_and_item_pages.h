#pragma once
// The requirement, profession, equipment, magic special and currency pages.
class RGPageHost;

void RegisterRequirementAndItemPages(RGPageHost& host);
