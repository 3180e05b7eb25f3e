/*
 * Reads and writes deities as tagged text blocks and serves the deity and domain selection: a pick
 * list of deities, the domains a deity offers, and the check that the right number of domains was
 * picked. A deity block holds seven text lines and a number line, then optional domain picks and
 * notes. The list reader keeps the first deity of each name. Acceptable alignments are rebuilt
 * from a mask through the global configuration, so they are only filled when gConfigData is set.
 */
#include "editors/deities.h"

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {
constexpr std::size_t kListLineBuffer = 512;
constexpr std::size_t kDeityLineBuffer = 128;
}  // namespace

void RGDeity::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<deity>");
  for (const std::string* text : {&Name, &Title, &Symbol, &SymbolFile, &TypicalWorshippers, &Races, &FavoredWeapon})
    platform::WriteLine(out, *text);
  // The second number is always written as 0; ReadText reads that position as the mask of
  // acceptable alignments.
  out << Alignment << ' ' << 0 << '\n';
  // Empty picks and notes are left out, and the reader accepts either block in any order.
  if (!DomainsAllowed.Empty()) DomainsAllowed.WriteText(out);
  if (!Notes.Empty()) Notes.WriteText(out);
  platform::WriteLine(out, "<\\deity>");
}

void RGDeity::ReadText(platform::TaggedReader& in) {
  for (std::string* text : {&Name, &Title, &Symbol, &SymbolFile, &TypicalWorshippers, &Races, &FavoredWeapon}) {
    in.ReadLine(*text, kDeityLineBuffer);
    // An empty field reads back as "None".
    if (text->empty()) *text = "None";
  }
  Alignment = in.ReadInt();
  // The mask is read 64 bits wide and cut to its low 32 bits.
  auto mask = static_cast<std::uint32_t>(in.ReadInt64());
  if (gConfigData)
    gConfigData->GetAlignmentNames(AcceptableAlignments, mask);
  else
    AcceptableAlignments.Clear();
  in.EndNumberLine();
  std::string line;
  // The loop consumes the line that ends it, so a closing "<\deity>" is not seen again by the list
  // reader.
  while (in.ReadLine(line, kDeityLineBuffer)) {
    if (IsExactTag(line, "<notes>"))
      Notes.ReadText(in);
    else if (IsExactTag(line, "<domain picks>"))
      DomainsAllowed.ReadText(in);
    else
      break;  // "<\deity>", an empty line or anything else ends the deity
  }
}

void RGDeities::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<deities>");
  for (const RGDeity& deity : *this) deity.WriteText(out);
  platform::WriteLine(out, "<\\deities>");
}

void RGDeities::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kListLineBuffer)) {
    // Any line but "<deity>" ends the list, "<\deities>" included, and that line is consumed.
    if (!IsExactTag(line, "<deity>")) break;
    RGDeity deity("None");
    deity.ReadText(in);
    // A deity whose name is taken is still read in full, so the reader stays in step, and is then
    // dropped.
    if (!Find(deity.Name)) Add(std::move(deity));
  }
}

int PickDeity() {
  std::vector<std::string> names{"Custom"};
  if (gConfigData)
    for (const RGDeity& deity : gConfigData->Deities) names.push_back(deity.Name);
  int result = platform::Ui().InputBox(1003, names, "Selection", "Select one of the following:", false);
  // The answer minus 10 is the entry: 10 is "Custom" (-2), 12 is the second deity (position 1),
  // and anything outside the list gives -1.
  int chosen = result - 10;
  if (chosen < 0 || chosen >= static_cast<int>(names.size())) return -1;
  return chosen == 0 ? -2 : chosen - 1;
}

std::vector<DomainChoice> OfferedDomains(const RGDeity* deity, const RGDomainPicks& chosen) {
  std::vector<DomainChoice> offered;
  auto offer = [&](const RGDomain& domain) { offered.push_back({domain.Name, chosen.Find(domain.Name) != nullptr}); };
  if (deity) {
    for (const auto& pick : deity->DomainsAllowed)
      if (const RGDomain* domain = pick.GetDomain()) offer(*domain);
  } else if (gConfigData) {
    for (const RGDomain& domain : gConfigData->Domains) offer(domain);
  }
  return offered;
}

bool AcceptDomainCount(int allowed, int picked) {
  if (picked == allowed) return true;
  // For example, allowed 2 and picked 3 gives "You may only select 2 Domains."; allowed 1 drops
  // the "s".
  const char* plural = allowed > 1 ? "s" : "";
  if (picked < allowed)
    platform::Ui().MessageBox(FormatToString("You need to select %d Domain%s.", allowed, plural),
                              "Not enough Domains", platform::MB_OK);
  else
    platform::Ui().MessageBox(FormatToString("You may only select %d Domain%s.", allowed, plural),
                              "Too many Domains", platform::MB_OK);
  return false;
}
