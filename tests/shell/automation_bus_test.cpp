// The real program on a session bus of its own: a second process reads its
// name, path and visibility over the bus, shows it, and ends it with Quit.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/ini.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

// The driver: waits for the service with bounded retries, asks, and waits for
// the program to end by itself after Quit.
constexpr const char* kDriver = R"sh(
"$VELLUMAR" -Automation >/dev/null 2>&1 &
pid=$!
iface=org.vellumar.Application
send() { dbus-send --session --print-reply=literal --dest=org.vellumar.Vellumar /Application "$@"; }
get() { send org.freedesktop.DBus.Properties.Get string:$iface string:"$1" | tr -s ' \n' ' '; }
up=no; i=0
while [ $i -lt 1200 ]; do
  if dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
       string:org.vellumar.Vellumar 2>/dev/null | grep -q true; then up=yes; break; fi
  kill -0 $pid 2>/dev/null || break
  sleep 0.05; i=$((i+1))
done
echo "up=$up"
echo "Name=$(get Name)"
echo "FullName=$(get FullName)"
echo "Visible=$(get Visible)"
send org.freedesktop.DBus.Properties.Set string:$iface string:Visible variant:boolean:true >/dev/null 2>&1
echo "Shown=$(get Visible)"
echo "Application=$(get Application)"
echo "Refused=$(send $iface.OpenDocument string:"$VELLUMAR_DIR" 2>&1 | tr -s ' \n' ' ')"
echo "Notes=$(send $iface.OpenDocument string:"$VELLUMAR_DIR/notes.txt" 2>&1 | tr -s ' \n' ' ')"
echo "Rules=$(send $iface.OpenDocument string:"$VELLUMAR_DIR/rules.vmc" 2>&1 | tr -s ' \n' ' ')"
echo "New=$(send $iface.NewDocument | tr -s ' \n' ' ')"
doc=$(send $iface.NewDocument | grep -o '/Documents/[0-9]*' | head -n 1)
dsend() { dbus-send --session --print-reply=literal --dest=org.vellumar.Vellumar "$doc" "$@"; }
dsend org.freedesktop.DBus.Properties.Set string:org.vellumar.TDrawDoc string:PenSize variant:int16:0 >/dev/null 2>&1
echo "PenSize=$(dsend org.freedesktop.DBus.Properties.Get string:org.vellumar.TDrawDoc string:PenSize | tr -s ' \n' ' ')"
echo "Point=$(dsend org.vellumar.TDrawDoc.AddPoint int16:3 int16:4 2>&1 | tr -s ' \n' ' ')"
echo "Cleared=$(dsend org.vellumar.TDrawDoc.ClearLine 2>&1 | tr -s ' \n' ' ')"
echo "Opened=$(send $iface.OpenDocument string:"$VELLUMAR_MAP" 2>&1 | tr -s ' \n' ' ')"
send $iface.Quit >/dev/null 2>&1
i=0
while kill -0 $pid 2>/dev/null && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done
if kill -0 $pid 2>/dev/null; then echo "ended=no"; kill $pid; else wait $pid; echo "ended=yes"; echo "exit=$?"; fi
)sh";

std::string ShellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::map<std::string, std::string> Lines(const std::string& out) {
  std::map<std::string, std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (auto eq = line.find('='); eq != std::string::npos) lines[line.substr(0, eq)] = line.substr(eq + 1);
  return lines;
}

class AutomationOverTheBus : public VellumarTest {};

}  // namespace

TEST_F(AutomationOverTheBus, SecondProcessDrivesTheProgram) {
  // The program runs from a folder of its own, with a home of its own.
  const fs::path bin(VELLUMAR_BINARY_DIR);
  fs::copy_file(bin / "vellumar", TempPath("vellumar"));
  fs::copy_file(bin / "libkestrix.so", TempPath("libkestrix.so"));
  fs::create_directory(TempPath("run"));
  fs::permissions(TempPath("run"), fs::perms::owner_all, fs::perm_options::replace);
  // A map, and files that File > Open would take as a configuration or answer with a box.
  std::ofstream(TempPath("keep.mpd")) << "0 Keep\r\n0\r\n<\\endmap>\r\n";
  WriteLegacyFile("notes.txt", "Just some notes\r\n");
  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc", TempPath("rules.vmc"));

  std::string environment;
  for (const std::string& setting : ProgramEnvironment(TempPath("home"))) environment.append(" ").append(ShellQuote(setting));
  const std::string command =
      "env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0" + environment +
      " XDG_RUNTIME_DIR=" + ShellQuote(TempPath("run").string()) +
      " VELLUMAR=" + ShellQuote(TempPath("vellumar").string()) +
      " VELLUMAR_DIR=" + ShellQuote(Folder().string()) +
      " VELLUMAR_MAP=" + ShellQuote(TempPath("keep.mpd").string()) +
      " timeout 180 dbus-run-session -- sh -c " + ShellQuote(kDriver) + " 2>/dev/null";
  const std::string out = CommandOutput(command);
  auto lines = Lines(out);
  ASSERT_EQ(lines["up"], "yes") << out;
  EXPECT_NE(lines["Name"].find("Vellumar"), std::string::npos) << out;
  EXPECT_NE(lines["FullName"].find(TempPath("vellumar").string()), std::string::npos) << out;
  EXPECT_NE(lines["Visible"].find("false"), std::string::npos) << out;
  EXPECT_NE(lines["Shown"].find("true"), std::string::npos) << out;
  EXPECT_NE(lines["Application"].find("/Application"), std::string::npos) << out;
  EXPECT_NE(lines["Refused"].find("InvalidArgs"), std::string::npos) << out;
  // Files other than maps are refused at once with the reason, never by a box
  // that waits for a click, and never become the rules.
  for (const char* refused : {"Notes", "Rules"}) {
    EXPECT_NE(lines[refused].find("is not a map Vellumar can open"), std::string::npos) << refused << "\n" << out;
    EXPECT_EQ(lines[refused].find("NoReply"), std::string::npos) << refused << "\n" << out;
  }
  // Each new or opened map is an object of its own; drawing on it leaves it unchanged
  // until a line is added, so the program ends without asking.
  EXPECT_NE(lines["New"].find("/Documents/1"), std::string::npos) << out;
  EXPECT_NE(lines["PenSize"].find("int16 0"), std::string::npos) << out;
  EXPECT_EQ(lines["Point"].find("Error"), std::string::npos) << out;
  EXPECT_EQ(lines["Cleared"].find("Error"), std::string::npos) << out;
  EXPECT_NE(lines["Opened"].find("/Documents/3"), std::string::npos) << out;
  EXPECT_EQ(lines["ended"], "yes") << out;
  EXPECT_EQ(lines["exit"], "0") << out;
  EXPECT_EQ(platform::GetProfileString(ProgramSettingsFolder(TempPath("home")) / "Vellumar.ini", "Config Information",
                                       "File", ""),
            (ProgramDataFolder(TempPath("home")) / "default35.xml").string());
}
