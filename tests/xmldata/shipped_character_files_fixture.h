#pragma once
// Character files saved and read again as a new run of the program reads them:
// the shipped rules loaded, a character saved as a character document or as a
// text file, and read into a new character after the rules are read again.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

// The features a character lists, as the sheets list them.
inline std::vector<std::string> ListedFeatures(character& c) {
  std::vector<std::string> features;
  std::string text;
  for (int n = 0; c.GetClassFeatureText(n, false, -1, text); ++n) features.push_back(text);
  return features;
}

// Takes out of a character file the marks this release writes and an earlier
// one did not, as an earlier release saving it again leaves the file.
inline void AsAnEarlierReleaseWroteIt(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      << std::regex_replace(text, std::regex(R"( (In-Force|Shown)="[^"]*")"), "");
}

class ShippedCharacterFilesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }
  void TearDown() override {
    gXmlConfig.TakeDocument();
    VellumarTest::TearDown();
  }

  // Saves in the form, as a document or as a text file.
  static bool Save(character& c, bool document, const std::string& path) {
    return document ? WriteCharacterDocument(c, path) : c.SaveCharacterFile(path);
  }
  // Saved in the form, then read by a new run of the shipped rules.
  void SaveAndReadFresh(character& c, bool document, character& into) {
    const std::string path = TempPath(document ? "saved.xml" : "saved.ch5").string();
    ASSERT_TRUE(Save(c, document, path));
    ReadFresh(document, path, into);
  }
  // A new character read from the file under the rules loaded now.
  void Read(bool document, const std::string& path, character& into) {
    if (document) {
      ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
      RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), into);
    } else {
      ASSERT_TRUE(into.LoadCharacterFile(path));
    }
  }
  // A new character read from the file after the rules are read again, as a new run reads it.
  void ReadFresh(bool document, const std::string& path, character& into) {
    ResetGlobals();
    ASSERT_TRUE(LoadShippedRules());
    Read(document, path, into);
  }
};
