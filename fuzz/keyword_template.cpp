// Expands arbitrary bytes as a keyword template for a fighter / wizard built
// against the shipped rules, both as plain text and as an RTF custom statblock.
// Any marker, argument or number must neither crash nor hang, and a text
// without a closing "|@" must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "character/character.h"
#include "platform/random.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

character* MakeCharacter() {
  platform::SeedRandom(1);
  gConfigData = new TConfigData;
  const auto rules = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "default.vmc";
  if (!gConfigData->ReadTextConfig(rules.string(), true)) std::abort();
  auto* c = new character("Fuzz");
  c->Race = *gConfigData->RaceByName("Human");
  const int scores[] = {15, 12, 13, 14, 10, 8};
  for (int i = 0; i < 6; ++i) c->SetAbilityScore(i, scores[i]);
  for (const char* name : {"Fighter", "Wizard", "Monk"}) {
    const int index = gConfigData->FindClass(name, false);
    c->CurrentClass = index;
    for (int i = 0; i < 2; ++i) c->AddLevel(index);
  }
  c->RebuildFeatures();
  for (const char* item : {"Longsword", "Unarmed Strike", "Dart", "Chainmail", "Heavy Steel Shield", "Backpack",
                           "Explorer's Outfit"})
    c->ItemsCarried.AddObjectByName(item, false, false, 4, 1);
  SkillPick listen;
  listen.Skill = gConfigData->FindSkill("Listen");
  c->SkillsPicked.Add(listen);
  c->Notes.AddText("Oath", "Never again", "None", false);
  c->AddLogEntry();
  c->Languages.Add("Common");
  c->DomainPicks.AddUnique("War");
  c->CalcArmorClass();
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static bool installed = (platform::InstallUi(&ui), true);
  static character* hero = MakeCharacter();
  (void)installed;
  ui.calls.clear();

  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string expanded = hero->ExpandTemplate(text);
  if (text.find("|@") == std::string::npos && expanded != text) std::abort();

  RGDungeonNote note;
  note.Text = text;
  std::ostringstream rtf;
  hero->WriteNoteParagraph(rtf, &note);
  return 0;
}
