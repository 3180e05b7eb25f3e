#include "tests/scenarios/scenario_user_steps.h"

#include <filesystem>

#include "platform/ini.h"

bool StartAsReturningUser(ScenarioProgram& program, const std::string& maximisedWindows, const ScenarioBus* bus) {
  return !program.Screen().Display().empty() && program.InstallConverted() &&
         platform::WriteProfileString(program.IniFile(), "Tips", "StartUp", "0") &&
         platform::WriteProfileString(program.IniFile(), maximisedWindows, "State", "2") &&
         program.StartAndWaitForMainWindow({}, bus);
}

std::string MaximisedChildName(const std::string& mainTitle) {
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
  if (!WaitUntil([&] { return std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 0; }))
    return {};
  return ScenarioFileText(file);
}

std::string ExportedStatblock(ScenarioProgram& program) {
  const std::filesystem::path exports = program.DataFolder() / "Exports";
  std::error_code ignored;
  std::filesystem::remove_all(exports, ignored);
  if (!program.FocusMainWindow() || !program.Press("alt+a") || !program.Press("Return")) return {};
  std::string text;
  WaitUntil([&] {
    for (const auto& entry : std::filesystem::directory_iterator(exports, ignored))
      if (entry.path().extension() == ".HTML") text = ScenarioFileText(entry.path());
    return text.find("</html>") != std::string::npos;
  });
  return text;
}

std::string StatblockLine(const std::string& html, const std::string& label) {
  const std::string head = "<span class=\"label\">" + label + ": </span>";
  const std::size_t at = html.find(head);
  if (at == std::string::npos) return {};
  const std::size_t from = at + head.size();
  return html.substr(from, html.find("</p>", from) - from);
}

bool ClickInMainWindow(ScenarioProgram& program, int x, int y) {
  return program.FocusMainWindow() && program.Screen().ClickInWindow(program.MainCaption(), x, y);
}

std::string QuotedTitles(const std::vector<std::string>& titles) {
  std::string text;
  for (const auto& title : titles) text += "\"" + title + "\" ";
  return text;
}
