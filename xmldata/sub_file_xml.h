#pragma once
// The per-item sub-files of the configuration: one small document per skill,
// class, race, domain, deity, table group, chart or spell chart, pulled into the
// main file by an include element.
#include <libxml/tree.h>

#include <functional>
#include <string>
#include <string_view>

// The suffix of the sub-file of a double weapon's second head.
inline constexpr std::string_view kSecondHeadSuffix = "Alt";

// The stored path ".\<folder>\<prefix><configuration name><item name>.xml" with
// the item name made file-safe. Two records whose names become the same safe
// name (such as "Open Lock" and "Open.Lock", or two sub-skills "alchemy" of
// different skills) would share one file and the later would overwrite the
// earlier, so the later record gets "_2", "_3", ... added; the same record asks
// again for the same path. A suffix (the second head of a double weapon)
// follows the name and tells the item apart from one of the same name.
std::string SubFilePath(std::string_view folder, std::string_view prefix, std::string_view itemName,
                        const void* record, std::string_view suffix = {});
// The part of a sub-file's name that stands for its record: the item name and
// the suffix made file-safe, as SubFilePath writes it.
std::string SubFileSafeName(std::string_view itemName, std::string_view suffix = {});
// Forgets which names the paths were handed out to and the failed saves; the
// configuration writer calls it before it writes the sub-files afresh.
void ResetSubFilePaths();
// How many sub-files could not be saved since the last reset.
int FailedSubFileSaves();

// Appends an include element whose "href" is the path of the record's sub-file to `parent`, builds a new
// document with the root (declaring "xi" too when asked), lets `fill` append
// the item element to that root, creates the folder when missing and saves the
// document. The XML layer's file name is left as it was. False when the sub-file
// could not be saved; the include stays either way.
bool WriteItemSubFile(xmlNode* parent, std::string_view folder, std::string_view prefix, std::string_view itemName,
                      const void* record, bool withXInclude, const std::function<void(xmlNs* ns, xmlNode* root)>& fill,
                      const char* rootName = "Config", std::string_view suffix = {});
