/*
 * Helpers that drive a ScenarioProgram by keyboard and then wait for the result, either on the
 * main window's title or on a file on disk. Each step is chained with &&, so a sequence stops at
 * the first step that fails. The saving helpers report failure as an empty string.
 */
#include "tests/scenarios/scenario_user_steps.h"

#include <filesystem>

#include "platform/ini.h"

// Nothing is installed without a display. Both ini values are written before the start, so the
// program finds them when it runs.
bool StartAsReturningUser(ScenarioProgram& program, const std::string& maximisedWindows, const ScenarioBus* bus) {
  return !program.Screen().Display().empty() && program.InstallConverted() &&
         platform::WriteProfileString(program.IniFile(), "Tips", "StartUp", "0") &&
         platform::WriteProfileString(program.IniFile(), maximisedWindows, "State", "2") &&
         program.StartAndWaitForMainWindow({}, bus);
}

std::string MaximisedChildName(const std::string& mainTitle) {
  // For "App - [Creature Information]", " - [" sits at 3 and the size is 28, so the result is
  // substr(7, 20). An empty title fails the rfind before back() is read.
  const std::size_t open = mainTitle.rfind(" - [");
  if (open == std::string::npos || mainTitle.back() != ']') return {};
  return mainTitle.substr(open + 4, mainTitle.size() - open - 5);
}

bool WaitForMaximisedChild(ScenarioProgram& program, const std::string& name) {
  return WaitUntil([&] {
    const auto main = program.Screen().FindWindow(program.MainCaption());
    return main && MaximisedChildName(main->title) == name;
  });
}

bool OpenCreatureInformation(ScenarioProgram& program) {
  return program.Press("alt+c") && program.Press("u") && program.WaitForFocus("Campaign Information Moved") &&
         program.Press("Return") && WaitForMaximisedChild(program, "Creature Information");
}

std::string SaveCreatureFileFromMenu(ScenarioProgram& program) {
  const std::filesystem::path file = program.DataFolder() / "Creatures" / "Creatures.xml";
  // The timestamp is read before the keys are sent, so the wait sees the save. The file must
  // already exist, or the filesystem call throws.
  const auto modified = std::filesystem::last_write_time(file);
  if (!program.FocusMainWindow()) return {};
  for (const char* key : {"alt+f", "r", "s"})
    if (!program.Press(key)) return {};
  if (!WaitUntil([&] { return std::filesystem::last_write_time(file) != modified; })) return {};
  return ScenarioFileText(file);
}

bool ChooseInSelectionBox(ScenarioProgram& program, const std::string& search, const std::string& caption) {
  // The search leaves its first match selected, which Return takes.
  return program.WaitForFocus(caption) && program.Screen().TypeText(search) && program.PressToClose("Return");
}

std::string SaveCharacterAsProposed(ScenarioProgram& program, const std::string& name) {
  const std::filesystem::path file = program.DataFolder() / "Characters" / (name + ".XML");
  if (!program.FocusMainWindow() || !program.Press("ctrl+s") || !program.WaitForFocus("Save As") ||
      !program.Press("Return"))
    return {};
  // A file that exists but is still empty counts as not yet written.
  if (!WaitUntil([&] { return std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 0; }))
    return {};
  return ScenarioFileText(file);
}

std::string QuotedTitles(const std::vector<std::string>& titles) {
  std::string text;
  // Each title is followed by a space, so the text ends in one. No titles give an empty text.
  for (const auto& title : titles) text += "\"" + title + "\" ";
  return text;
}
