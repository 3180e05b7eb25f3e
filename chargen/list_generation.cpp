// Generation of characters into a character list, row by row of a list generator.
#include <algorithm>
#include <memory>
#include <utility>

#include "character/character.h"
#include "character/rule_choices.h"
#include "chargen/character_lists.h"
#include "chargen/list_generators.h"
#include "chargen/race_names.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/race_roll.h"
#include "rules/vocabulary.h"

namespace {

void TakeListRace(character& who, const std::string& rowRace) {
  TConfigData& config = *gConfigData;
  if (platform::EqualsNoCase(rowRace, "Random")) {
    if (const race_data* race = RollRaceByFrequency(config)) who.SetRace(*race);
    if (who.Race.Name.empty() || platform::EqualsNoCase(who.Race.Name, "new race"))
      if (const race_data* human = config.RaceByName("Human")) who.SetRace(*human);
    return;
  }
  if (const race_data* race = config.RaceByName(rowRace)) who.SetRace(*race);
}

}  // namespace

bool RGListGenItem::Generate(RGCharList& list, const DomainChooser& chooseDomains) {
  CharacterNamer namer;
  return Generate(list, chooseDomains, namer);
}

bool RGListGenItem::Generate(RGCharList& list, const DomainChooser& chooseDomains, CharacterNamer& namer) {
  if (!gConfigData) return false;
  if (RollDice(1, 100) > chance) return true;
  // Wide: a row read from a file may hold anything.
  const long long wanted = static_cast<long long>(RollDice(diceCount, diceSides)) + bonus;
  for (long long made = 0; made < wanted; ++made) {
    auto who = std::make_unique<character>("New Character");
    // Nobody is asked a generated character's choices (a wizard's school among
    // them): unanswered, the model makes each at random.
    const ScopedRequestAnswerer unasked(*who, [](int, void*) { return 0; });
    who->CurrentClass = gConfigData->FindClass(className, false);
    TakeListRace(*who, race);
    if (level < 1) level = 1;
    const int gender = RollDice(1, 100) > sex ? 1 : 0;
    who->Gender = gender;
    who->ProfessionName = profession;
    if (who->BuildFromProfession(level) != 0) return false;
    if (who->CurrentClass == -1) return false;
    // The profession build draws a gender of its own; the row's share of men decides.
    who->Gender = gender;

    who->Age = who->Race.RollStartingAge(who->GetAgeCategory());
    who->RollHeightAndWeight(false);
    who->AddClassFreeFeats(who->CurrentClass);
    who->CalcLanguagePoints(true);
    who->LearnBonusLanguages();
    who->Money = 0;
    who->UpdateStartingMoney();
    who->Name = namer.NameFor(who->Race, who->Gender);
    who->ApplyRaceAdjustments();
    who->HitPoints = who->CalcHitPoints(who->GetAbilityModifier(kConstitution, true));
    who->SetDefaultHair();
    who->SetDefaultEyes();
    if (!who->GetHomeland()) who->SetDefaultHomeland();
    who->SetDefaultPlayer();
    if (chooseDomains && who->HasDomainPicksLeft() && gConfigData->Domains.Count() > 1) chooseDomains(*who);
    // Without anyone to ask, or with picks the user left open, a deity's domains serve.
    who->PickDomainsOfADeity();
    who->Speed = who->Race.Speed;
    // A character that could not be written stops the generator: the rest would fail alike.
    if (!list.AddCharacter(std::move(who))) return false;
  }
  return true;
}

bool RGListGen::Generate(RGCharList& list, const DomainChooser& chooseDomains) {
  CharacterNamer namer;
  for (RGListGenItem& row : rows)
    if (!row.Generate(list, chooseDomains, namer)) return false;
  return true;
}
