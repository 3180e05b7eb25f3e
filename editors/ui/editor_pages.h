#pragma once
// The configuration editor pages (classes, races, feats, skills, gear, tables, charts, ...) of the campaign editor window.
class RGPageHost;

// Registers this folder's pages with the window's page host (see campaign/ui/page_host.h).
void RegisterEditorPages(RGPageHost& host);
