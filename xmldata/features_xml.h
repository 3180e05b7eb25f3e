#pragma once
// The "Feature" element of class and race features (and the configuration's
// standard features) with their affects and notes.
#include <libxml/tree.h>

#include <string>

#include "rules/class_features.h"

// Appends one "Feature" element and returns it; `count` goes into its display
// name ("Display", written for stylesheets only), unless the display name is given.
xmlNode* WriteFeature(const RGClassFeature& feature, int count, xmlNs* ns, xmlNode* parent,
                  const std::string* display = nullptr);
// Appends an element of the given name ("Standard-Features") holding one
// "Feature" per feature, each with the count of its name over the list; returns
// the number of features.
int WriteFeatures(const RGClassFeatures& features, xmlNs* ns, xmlNode* parent, const char* elementName);
// Appends one feature per "Feature" child in the namespace; never empties the list.
void ReadFeatures(xmlDoc* doc, RGClassFeatures& features, xmlNs* ns, xmlNode* element);
// Fills one feature. Kind, category or class names that name nothing read as -1.
void ReadFeature(xmlDoc* doc, RGClassFeature& feature, xmlNs* ns, xmlNode* element);
