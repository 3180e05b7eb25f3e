#pragma once
// The choice of one of the configuration's game charts by name.
class TConfigData;

// "You have no charts made up!" and -1 when there are none; otherwise the
// position of the chart the user picked ("Selection"), -1 on Cancel.
int PickChart(const TConfigData& config);
