#include "character/text_file_losses.h"

#include <sstream>

#include "character/character.h"
#include "platform/text_codec.h"
#include "rules/held_class.h"
#include "rules/text_utils.h"

namespace {

// Letters named in the list; a long text of another script has many.
constexpr std::size_t kLettersListed = 24;

}  // namespace

std::vector<std::string> TextFileLosses(const character& who) {
  std::vector<std::string> lost;
  for (const ItemCarried& item : who.ItemsCarried)
    if (item.HasMaterial()) lost.push_back("the material, " + item.Material.Name + ", of " + item.GetDisplayName());
  if (who.NpcHitPointCount > 0 && !who.NpcHitPoints.Values.empty()) lost.push_back("the hit points kept for it as an NPC");
  // The text file's reader gives a character the class of its first level as its current class.
  const ClassLevelPick& first = who.ClassLevels[0];
  if (who.CurrentClass != first.ClassIndex || who.KeptCurrentClass != first.KeptClass) {
    const std::string current = HeldClassName(who.CurrentClass, who.KeptCurrentClass);
    if (!IsNone(current)) lost.push_back("its current class, " + current + " (it comes back with the class of its first level)");
  }
  if (who.Alignment < 0 && !who.KeptAlignment.empty())
    lost.push_back("its alignment, " + who.KeptAlignment + ", which the loaded rules lack");
  // The file is Windows-1252 text: every letter it has no byte for comes back as "?".
  std::ostringstream written;
  who.WriteCharacterFile(written);
  if (const std::vector<std::string> letters = platform::CharactersOutsideCp1252(written.str()); !letters.empty()) {
    std::string listed;
    for (std::size_t i = 0; i < letters.size() && i < kLettersListed; ++i) listed += (i > 0 ? " " : "") + letters[i];
    if (letters.size() > kLettersListed) listed += " ...";
    lost.push_back("the letters that Windows-1252 text has no place for, which come back as \"?\": " + listed);
  }
  return lost;
}
