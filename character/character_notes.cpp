// A character's descriptive notes (hair, eyes, homeland, player), its custom
// notes and its numbered log, all kept in the character's own notes tree and
// told apart by category bits in the notes' flags.
#include <string>

#include "character/character.h"
#include "rules/text_utils.h"

namespace {

constexpr std::uint32_t kHairNote = 1;
constexpr std::uint32_t kEyesNote = 2;
constexpr std::uint32_t kLogNote = 8;
constexpr std::uint32_t kHomelandNote = 32;
constexpr std::uint32_t kPlayerNote = 64;
// Descriptive notes are short texts; custom notes and log entries are not limited.
constexpr std::int32_t kDescriptiveLength = 80;

std::string LogTitle(int number, const RGDungeonNote& note) {
  return FormatToString("Log Entry %d: %s", number, note.FormatTime().c_str());
}

// The collection, this one or one of sub-notes below it, that holds the note.
RGDungeonNotes* HolderOf(RGDungeonNotes& notes, const RGDungeonNote* note) {
  for (RGDungeonNote& n : notes) {
    if (&n == note) return &notes;
    if (n.Children)
      if (RGDungeonNotes* holder = HolderOf(*n.Children, note)) return holder;
  }
  return nullptr;
}

}  // namespace

void character::ReplaceDescriptiveNote(std::uint32_t category, std::string_view title, std::string_view text) {
  if (const RGDungeonNote* old = Notes.GetFlagged(category, 0)) Notes.RemoveNote(old);
  RGDungeonNote note;
  note.Title = std::string(title);
  note.Text = std::string(text);
  note.MaxLength = kDescriptiveLength;
  note.Flags = category;
  Notes.AddNote(note, "None", true);
}

const std::string* character::DescriptiveText(std::uint32_t category) {
  const RGDungeonNote* note = Notes.GetFlagged(category, 0);
  return note ? &note->Text : nullptr;
}

void character::SetDefaultHair() { ReplaceDescriptiveNote(kHairNote, "Hair", "Normal"); }
void character::SetDefaultEyes() { ReplaceDescriptiveNote(kEyesNote, "Eyes", "Normal"); }
void character::SetDefaultHomeland() { ReplaceDescriptiveNote(kHomelandNote, "Homeland", "Campaign World"); }
void character::SetHomeland(std::string_view text) { ReplaceDescriptiveNote(kHomelandNote, "Homeland", text); }
void character::SetDefaultPlayer() { ReplaceDescriptiveNote(kPlayerNote, "Player", "New Player"); }

const std::string* character::GetHair() { return DescriptiveText(kHairNote); }
const std::string* character::GetEyes() { return DescriptiveText(kEyesNote); }
const std::string* character::GetHomeland() { return DescriptiveText(kHomelandNote); }
const std::string* character::GetPlayer() { return DescriptiveText(kPlayerNote); }

void character::AddCustomNote() {
  RGDungeonNote note;
  note.Title = "Custom Note";
  note.Text = "New Custom Note";
  Notes.AddNote(note, "None", true);
}

void character::AddLogEntry() {
  RGDungeonNote note;
  note.Title = LogTitle(Notes.CountFlagged(kLogNote) + 1, note);
  note.Text = "New Log Entry";
  note.Flags = kLogNote;
  Notes.AddNote(note, "None", true);
}

bool character::DeleteNote(std::string_view title) {
  RGDungeonNote* note = Notes.Find(title, false);
  if (!note) return false;
  // A sub-note is removed from the collection that holds it.
  RGDungeonNotes* holder = HolderOf(Notes, note);
  if (!holder) return false;
  holder->RemoveNote(note);
  return true;
}

void character::RenumberLogEntries() {
  const int count = Notes.CountFlagged(kLogNote);
  for (int i = 0; i < count; ++i) {
    RGDungeonNote* entry = Notes.GetFlagged(kLogNote, i);
    if (entry) entry->Title = LogTitle(i + 1, *entry);
  }
}
