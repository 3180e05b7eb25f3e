#pragma once
// The custom point and point method pages' place in the campaign editor window.
class RGPageHost;

void RegisterPointEditorPages(RGPageHost& host);
