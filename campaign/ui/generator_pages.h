#pragma once
// The weather, demographics and community pages of the campaign editor window.
// They show the generators' records, so they sit with the campaign's windows
// (the generators folder holds no windows).
class RGPageHost;

// Registers these pages with the window's page host (see campaign/ui/page_host.h).
void RegisterGeneratorPages(RGPageHost& host);
