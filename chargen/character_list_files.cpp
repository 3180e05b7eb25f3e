// Loading and saving the characters of a character list: one working character
// takes each entry in turn; entries are written as character documents.
#include <filesystem>
#include <system_error>
#include <utility>

#include "character/character.h"
#include "chargen/character_lists.h"
#include "platform/text_file.h"
#include "rules/messages.h"
#include "rules/sysdata.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"

RGCharList::RGCharList() = default;
RGCharList::~RGCharList() = default;

int LoadListCharacter(std::string_view path, character* who) {
  if (!who) return -1;
  if (ExpandProgramFolderToken(path).empty()) return -3;
  const std::filesystem::path file = ResolveListPath(path);
  if (!FileExists(file)) return -3;
  const std::string name = file.string();
  const int kind = gXmlConfig.LoadAndClassify(name);
  if (kind == kXmlCharacter) {
    RGXMLCharacter document(name);
    document.Read(gXmlConfig.TakeDocument(), *who);
    return 1;
  }
  // A damaged character document (reported) is no old character file either.
  if (kind == kXmlDamaged) return -3;
  return who->LoadCharacterFile(file) ? 1 : -3;
}

int SaveListCharacter(const RGCharListItem& entry, character& who) {
  if (entry.path.empty()) return -2;
  const std::filesystem::path file = ResolveListPath(entry.path);
  std::error_code ec;
  // The list's folder may not exist yet (a folder chosen by hand, a moved program).
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  RGXMLCharacter document(file.string());
  return document.Write(&who) == 0 ? 1 : -2;
}

character& RGCharList::WorkingCharacter() {
  if (!working_) working_ = NewWorkingCharacter();
  return *working_;
}

std::unique_ptr<character> RGCharList::NewWorkingCharacter() {
  auto who = std::make_unique<character>("New Character");
  // A list's characters are the user's own files.
  who->SetKeptByUser(true);
  return who;
}

int RGCharList::ResolveIndex(int index) const {
  if (index == -1) index = current;
  if (index == -1) index = 0;
  return index >= 0 && index < Count() ? index : -1;
}

bool RGCharList::AddCharacter(std::unique_ptr<character> who) {
  if (!who) who = NewWorkingCharacter();
  who->SetKeptByUser(true);
  RGCharListItem entry;
  entry.list = this;
  entry.name = who->Name;
  entry.SetPathFromName(who->Name);
  // A character that cannot be written would vanish at the next refresh without
  // a word: it is refused at once, and the user is told.
  platform::ForgetSaveFailure();
  if (SaveListCharacter(entry, *who) != 1) {
    ErrorMessage("Unable to save %s. %s", ExpandProgramFolderToken(entry.path).c_str(),
                 platform::LastSaveFailureText().c_str());
    return false;
  }
  AppendEntry(std::move(entry));
  current = Count() - 1;
  working_ = std::move(who);
  return true;
}

int RGCharList::LoadEntry(int index) {
  index = ResolveIndex(index);
  if (index < 0) return 0;
  // A fresh character for each entry, so nothing of the previous one stays behind.
  working_ = NewWorkingCharacter();
  current = index;
  return LoadListCharacter(entries[static_cast<std::size_t>(index)].path, working_.get());
}

int RGCharList::SaveEntry(int index) {
  index = ResolveIndex(index);
  if (index < 0) return 0;
  const int result = SaveListCharacter(entries[static_cast<std::size_t>(index)], WorkingCharacter());
  current = index;
  return result;
}

std::unique_ptr<character> RGCharList::TakeWorkingCharacter() { return std::move(working_); }
