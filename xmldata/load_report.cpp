/*
 * Collects reading problems in one thread-local state that every LoadReport on the thread shares.
 * A depth counter ties nested reports together, and only the outermost one shows the list, in a
 * warning box, when it is destroyed. Each report records how long the problem list was when it
 * began, so Damaged, Empty and Problems see only what came after. Adding drops exact duplicates,
 * and a problem that is not damaged is shown at most once per run, through valuesShown. The file
 * notes open a report of their own; the value notes are dropped unless a report is already
 * collecting.
 */
#include "xmldata/load_report.h"

#include <algorithm>
#include <set>

#include "platform/ui_services.h"
#include "xmldata/xml_holders.h"

namespace {

// Problems and outcomes pile up here from every report on the thread until the outermost report
// takes them.
struct ReportState {
  std::vector<ReadProblem> problems;
  std::vector<std::string> outcomes;
  bool filesWritten = false;  // an outcome wrote files listed
  // The number of LoadReport objects alive on this thread; zero means nothing collects.
  int depth = 0;
  // Values already listed: a creature read each time it is shown, or a file
  // opened again, does not list the same value again. A damaged file is said
  // to be damaged every time it is refused.
  std::set<std::string> valuesShown;
};

std::string ValueKey(const ReadProblem& p) {
  return p.file + '\n' + std::to_string(p.line) + '\n' + p.where + '\n' + p.text;
}

ReportState& State() {
  // Each thread collects on its own, so a report on one thread never gathers or shows another
  // thread's notes.
  thread_local ReportState state;
  return state;
}

// The element's "Name", empty for none. Read past the attribute readers, which
// remember what they read while a report collects.
std::string NameOf(const xmlNode* node) {
  XmlCharsPtr name(xmlGetProp(node, reinterpret_cast<const xmlChar*>("Name")));
  // A missing attribute gives a null pointer, which reads as the empty string.
  return name ? reinterpret_cast<const char*>(name.get()) : "";
}

// `Element "Name"`, or the element's name alone when it has no name.
std::string Described(const xmlNode* node) {
  std::string text = reinterpret_cast<const char*>(node->name);
  const std::string name = NameOf(node);
  if (!name.empty()) text += " \"" + name + "\"";
  return text;
}

// The named records that hold the element, outermost first, then the element
// and the attribute: enough to find the value in the file and in the program.
std::string WhereInDocument(const xmlNode* element, const char* attribute) {
  // Parts are gathered innermost first and joined in reverse. Unnamed ancestors are skipped, and
  // the loop stops below the root element. Example: attribute Value on StatMod "Intelligence"
  // inside Race "Elf" gives Race "Elf" / StatMod "Intelligence" / Value.
  std::vector<std::string> parts;
  parts.push_back(attribute ? attribute : "");
  parts.push_back(Described(element));
  for (const xmlNode* up = element->parent; up && up->type == XML_ELEMENT_NODE && up->parent &&
                                             up->parent->type == XML_ELEMENT_NODE;
       up = up->parent)
    if (!NameOf(up).empty()) parts.push_back(Described(up));
  std::string where;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    // A null attribute leaves an empty part, which adds no separator.
    if (part->empty()) continue;
    if (!where.empty()) where += " / ";
    where += *part;
  }
  return where;
}

// readAs and refused are not compared.
bool SameProblem(const ReadProblem& a, const ReadProblem& b) {
  return a.damaged == b.damaged && a.unread == b.unread && a.uncertain == b.uncertain && a.file == b.file && a.line == b.line && a.where == b.where && a.text == b.text;
}

// A linear scan; a problem equal to one already listed is dropped.
void Add(ReadProblem problem) {
  auto& problems = State().problems;
  for (const ReadProblem& known : problems)
    if (SameProblem(known, problem)) return;
  problems.push_back(std::move(problem));
}

}  // namespace

// The depth is read before it is raised, so only a report begun while no other lives on the thread
// is outermost.
LoadReport::LoadReport() : first_(State().problems.size()), outermost_(State().depth == 0) { ++State().depth; }

LoadReport::~LoadReport() {
  ReportState& state = State();
  --state.depth;
  // Inner reports leave everything in the state for the outermost report to show.
  if (!outermost_) return;
  xmldata_detail::ForgetRecentAttributeReads();
  // Empties the state. If the caller already took the text, only problems noted since then remain,
  // so usually no box appears.
  const std::string text = TakeText();
  if (!text.empty()) platform::Ui().MessageBox(text, "Reading Files", platform::MB_OK | platform::MB_ICONWARNING);
}

std::string LoadReport::TakeText() {
  if (!outermost_) return {};
  ReportState& state = State();
  std::vector<ReadProblem> shown;
  // Damaged problems always pass. Any other passes only if its key is new, and the insert records
  // it for the rest of the run.
  for (ReadProblem& problem : state.problems)
    if (problem.damaged || state.valuesShown.insert(ValueKey(problem)).second) shown.push_back(std::move(problem));
  state.problems.clear();
  // When every problem was filtered out, this is empty, and the outcomes below are discarded
  // unseen.
  std::string text = LoadReportText(shown, state.outcomes, kMostProblemsListed, state.filesWritten);
  state.outcomes.clear();
  state.filesWritten = false;
  return text;
}

bool LoadReport::Damaged() const {
  const auto& problems = State().problems;
  // The min keeps the start inside the list when the list was cleared after this report began.
  return std::any_of(problems.begin() + static_cast<std::ptrdiff_t>(std::min(first_, problems.size())),
                     problems.end(), [](const ReadProblem& p) { return p.damaged; });
}

bool LoadReport::Empty() const { return State().problems.size() <= first_; }

std::vector<ReadProblem> LoadReport::Problems() const {
  const auto& problems = State().problems;
  if (problems.size() <= first_) return {};
  return {problems.begin() + static_cast<std::ptrdiff_t>(first_), problems.end()};
}

std::string LoadReport::Text() const {
  // Unlike TakeText, this applies no valuesShown filter, and it includes every outcome on the
  // thread, not only those noted since this report began.
  return LoadReportText(Problems(), State().outcomes, kMostProblemsListed, State().filesWritten);
}

bool LoadReport::Collecting() { return State().depth > 0; }

void LoadReport::NoteDamaged(std::string_view file, long line, std::string_view message) {
  // Shown at once when nothing collects: the report below ends with this call.
  const LoadReport shown;
  ReadProblem problem;
  problem.file = file;
  problem.line = line;
  problem.text = message;
  // Strips trailing line breaks so the message fits inside the parentheses of its listed line.
  while (!problem.text.empty() && (problem.text.back() == '\n' || problem.text.back() == '\r'))
    problem.text.pop_back();
  problem.damaged = true;
  Add(std::move(problem));
}

namespace {

// A file not read, listed with why; shown at once when nothing collects.
void NoteFileNotRead(std::string_view file, std::string_view why, bool damaged) {
  const LoadReport shown;
  ReadProblem problem;
  problem.file = file;
  problem.text = why;
  problem.damaged = damaged;
  problem.unread = true;
  Add(std::move(problem));
}

}  // namespace

// Marked damaged: it is shown every time, counts for Damaged, and appears in RefusedFiles.
void LoadReport::NoteUnread(std::string_view file, std::string_view why) { NoteFileNotRead(file, why, true); }

// Not damaged, so a repeat of the same file and reason is shown only once per run.
void LoadReport::NoteMissing(std::string_view file, std::string_view why) { NoteFileNotRead(file, why, false); }

void LoadReport::NoteUncertain(std::string_view file, std::string_view what) {
  const LoadReport shown;
  ReadProblem problem;
  problem.file = file;
  problem.text = what;
  problem.uncertain = true;
  Add(std::move(problem));
}

namespace {

// The file stays empty when the element's document has no URL.
ReadProblem ValueProblem(const xmlNode* element, const char* attribute, std::string_view text) {
  ReadProblem problem;
  if (element->doc && element->doc->URL) problem.file = reinterpret_cast<const char*>(element->doc->URL);
  problem.line = xmlGetLineNo(element);
  problem.where = WhereInDocument(element, attribute);
  problem.text = text;
  return problem;
}

}  // namespace

void LoadReport::NoteValue(const xmlNode* element, const char* attribute, std::string_view text,
                           std::int64_t readAs) {
  // Unlike the file notes, this opens no report, so with nothing collecting the value is not noted
  // at all.
  if (!Collecting() || !element) return;
  ReadProblem problem = ValueProblem(element, attribute, text);
  problem.readAs = readAs;
  Add(std::move(problem));
}

void LoadReport::NoteRefused(const xmlNode* element, const char* attribute, std::string_view text,
                             std::string_view refused) {
  if (!Collecting() || !element) return;
  ReadProblem problem = ValueProblem(element, attribute, text);
  problem.refused = refused;
  Add(std::move(problem));
}

void LoadReport::NoteOutcome(std::string_view text, bool filesWritten) {
  if (!Collecting()) return;
  State().outcomes.emplace_back(text);
  // Once set, the flag stays set until TakeText resets it.
  State().filesWritten = State().filesWritten || filesWritten;
}

std::vector<std::string> RefusedFiles(const std::vector<ReadProblem>& problems) {
  std::vector<std::string> files;
  // The linear find keeps each file at its first appearance.
  for (const ReadProblem& problem : problems)
    if (problem.damaged && std::find(files.begin(), files.end(), problem.file) == files.end())
      files.push_back(problem.file);
  return files;
}

std::string LoadReportText(const std::vector<ReadProblem>& problems, const std::vector<std::string>& outcomes,
                           std::size_t most, bool filesWritten) {
  if (problems.empty()) return {};
  std::string text = "Vellumar found problems in these files:\r\n";
  std::size_t listed = 0;
  for (const ReadProblem& p : problems) {
    // With most at 30, the first 30 problems are listed, and the loop breaks on the 31st.
    if (listed++ == most) break;
    text += "\r\n" + p.file;
    if (p.line > 0) text += ", line " + std::to_string(p.line);
    // The branch order matters: an unread file that is also damaged shows its own reason, not the
    // damaged wording.
    if (p.unread || p.uncertain)
      text += ": " + p.text + ".";
    else if (p.damaged)
      text += ": the file is damaged (" + p.text + ") and was not opened.";
    else if (!p.refused.empty())
      text += ": " + p.where + " holds \"" + p.text + "\", which " + p.refused + ".";
    else
      text += ": " + p.where + " holds \"" + p.text + "\", which is not a number; it reads as " +
              std::to_string(p.readAs) + ".";
    text += "\r\n";
  }
  // For example, 35 problems with most at 30 end with "... and 5 more."
  if (problems.size() > most) text += "\r\n... and " + std::to_string(problems.size() - most) + " more.\r\n";
  for (const std::string& outcome : outcomes) text += "\r\n" + outcome;
  // Dropped once any outcome reported writing files.
  if (!filesWritten) text += "\r\nNone of these files has been written to.";
  return text;
}
