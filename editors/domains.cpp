/*
 * Reads and writes domains and domain picks as tagged text, and looks picks up by name. A domain
 * block holds the name, the summary, a number line, the granted powers block and optional notes
 * and affects. The list reader keeps the first domain of each name. A pick stores only a name and
 * finds the configuration's domain by that name on demand, caching it through a weak pointer, so a
 * pick whose domain is gone resolves again by name. Picks are matched ignoring case, and reading
 * skips names already present.
 */
#include "editors/domains.h"

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {
constexpr std::size_t kDomainLineBuffer = 512;
constexpr std::size_t kPickLineBuffer = 128;
}  // namespace

void RGDomain::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<domain>");
  platform::WriteLine(out, Name);
  platform::WriteLine(out, GrantedPowersSummary);
  // The second number is always 0; ReadText reads that position as the alignment mask.
  out << Number << ' ' << 0 << '\n';
  platform::WriteLine(out, "<granted>");
  platform::WriteLine(out, GrantedPowers);
  platform::WriteLine(out, "<\\granted>");
  if (!Notes.Empty()) Notes.WriteText(out);
  if (!Affects.Empty()) Affects.WriteText(out);
  platform::WriteLine(out, "<\\domain>");
}

void RGDomain::ReadText(platform::TaggedReader& in) {
  // Unlike a deity's fields, an empty name or summary line is kept empty.
  in.ReadLine(Name, kDomainLineBuffer);
  in.ReadLine(GrantedPowersSummary, kDomainLineBuffer);
  Number = in.ReadInt();
  auto mask = static_cast<std::uint32_t>(in.ReadInt64());
  if (gConfigData)
    gConfigData->GetAlignmentNames(AcceptableAlignments, mask);
  else
    AcceptableAlignments.Clear();
  in.EndNumberLine();
  std::string line;
  while (in.ReadLine(line, kDomainLineBuffer)) {
    // An empty line or the closing tag ends the domain; unknown lines are skipped, and the loop
    // goes on.
    if (line.empty() || IsExactTag(line, "<\\domain>")) break;
    if (IsExactTag(line, "<granted>")) {
      while (in.ReadLine(line, kDomainLineBuffer)) {
        if (line.empty() || IsExactTag(line, "<\\granted>")) break;
        // Each line replaces the last, so of granted lines "A" and "B" only "B" is kept.
        GrantedPowers = line;
      }
    } else if (IsExactTag(line, "<notes>")) {
      Notes.ReadText(in);
    } else if (IsExactTag(line, "<affects>")) {
      Affects.ReadText(in);
    }
  }
}

void RGDomains::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<domain list>");
  for (const RGDomain& domain : *this) domain.WriteText(out);
  platform::WriteLine(out, "<\\domain list>");
}

void RGDomains::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kDomainLineBuffer)) {
    if (!IsExactTag(line, "<domain>")) break;
    RGDomain domain("New");
    domain.ReadText(in);
    // A domain whose name is taken is read in full, keeping the reader in step, and then dropped.
    if (!Find(domain.Name)) Add(std::move(domain));
  }
}

RGDomain* RGDomainPick::GetDomain() const {
  if (auto domain = domain_.lock()) return domain.get();
  if (!gConfigData) return nullptr;
  // Nothing is cached when no domain has the name, so every later call searches again and finds a
  // domain added under it afterwards.
  auto domain = gConfigData->Domains.ShareByName(Name);
  domain_ = domain;
  return domain.get();
}

void RGDomainPick::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<domain pick>");
  platform::WriteLine(out, Name);
  platform::WriteLine(out, "<\\domain pick>");
}

RGDomainPick* RGDomainPicks::Find(std::string_view name) {
  // An empty name finds nothing, even when a pick has an empty name.
  if (name.empty()) return nullptr;
  for (auto& pick : Items)
    if (platform::EqualsNoCase(pick.Name, name)) return &pick;
  return nullptr;
}

const RGDomainPick* RGDomainPicks::Find(std::string_view name) const {
  // Reuses the non-const search, which only reads.
  return const_cast<RGDomainPicks*>(this)->Find(name);
}

bool RGDomainPicks::AddUnique(std::string_view name) {
  if (Find(name)) return false;
  Items.emplace_back(std::string(name));
  return true;
}

bool RGDomainPicks::Remove(std::string_view name) {
  for (auto it = Items.begin(); it != Items.end(); ++it)
    if (platform::EqualsNoCase(it->Name, name)) {
      // Returns right after the erase, so the invalidated iterator is never advanced.
      Items.erase(it);
      return true;
    }
  return false;
}

void RGDomainPicks::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<domain picks>");
  for (const auto& pick : Items) pick.WriteText(out);
  platform::WriteLine(out, "<\\domain picks>");
}

bool RGDomainPicks::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kPickLineBuffer)) {
    // The stopping line is consumed; true only when it is "<\domain picks>".
    if (!IsExactTag(line, "<domain pick>")) return IsExactTag(line, "<\\domain picks>");
    std::string name;
    in.ReadLine(name, kPickLineBuffer);
    // Skips the line WriteText puts after the name.
    in.SkipLine();
    if (!Find(name)) Items.emplace_back(std::move(name));
  }
  // Input ran out before the closing line.
  return false;
}
