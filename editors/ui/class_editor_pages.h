#pragma once
// The class editor pages and the material page of the configuration editor window.
class RGPageHost;

void RegisterClassEditorPages(RGPageHost& host);
