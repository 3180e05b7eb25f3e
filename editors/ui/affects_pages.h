#pragma once
// The affects page's place in the campaign editor window.
class RGPageHost;

void RegisterAffectsPages(RGPageHost& host);
