#pragma once
// The custom points, the point-buy table and the point-method tables, written
// directly in the main configuration file.
#include <libxml/tree.h>

#include "chargen/custom_points.h"
#include "chargen/point_buy.h"
#include "chargen/point_methods.h"

void WriteCustomPoint(const RGCustomPoint& point, xmlNs* ns, xmlNode* parent);
void ReadCustomPoint(xmlDoc* doc, RGCustomPoint& point, xmlNs* ns, xmlNode* element);

void WritePointBuy(const RGPointBuyTable& table, xmlNs* ns, xmlNode* parent);
// An empty or absent "Point" names "Stat Points"; rows named with a score and a
// cost of 0 or more set that score's cost, other rows stay.
void ReadPointBuy(xmlDoc* doc, RGPointBuyTable& table, xmlNs* ns, xmlNode* element);

void WriteMethods(const RGMethods& table, xmlNs* ns, xmlNode* parent);
void WriteMethod(const RGMethod& method, xmlNs* ns, xmlNode* parent);
void WritePointMethod(const RGPointMethod& row, xmlNs* ns, xmlNode* parent);
// Methods naming no custom point of the configuration, or one the table holds
// already, are dropped.
void ReadMethods(xmlDoc* doc, RGMethods& table, xmlNs* ns, xmlNode* element);
void ReadMethod(xmlDoc* doc, RGMethod& method, xmlNs* ns, xmlNode* element);

class TConfigData;
// The method tables of the classes and races, each a "Methods" element beside the
// configuration's own, named after its owner; a race's carries Owner="Race".
// Written after the custom points, so that reading finds the points they name.
void WriteOwnedMethods(const TConfigData& config, xmlNs* ns, xmlNode* parent);
// Reads a "Methods" element into the table its owner names: a race's (Owner
// "Race"), else the class's of that name, else the configuration's own.
void ReadRoutedMethods(xmlDoc* doc, TConfigData& config, xmlNs* ns, xmlNode* element);
void ReadPointMethod(xmlDoc* doc, RGPointMethod& row, xmlNs* ns, xmlNode* element);
