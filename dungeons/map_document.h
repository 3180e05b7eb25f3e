#pragma once
// A map document: its lines and things in drawing order, its title and page, the
// one-level undo record, the pen of lines drawn through automation, and the
// notifications it sends its views.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeons/map_object.h"
#include "platform/known_files.h"

// View notifications: event number and the index of the line or thing concerned.
enum : int {
  vnMapAppend = 100,
  vnMapDelete = 101,
  vnMapModify = 102,
  vnMapRevert = 6,  // the whole map changed; argument 1
};

// The title of a new map.
inline constexpr const char* kNewMapTitle = "Terrain Map";

class TDrawDocument {
 public:
  enum UndoState { UndoNone = 0, UndoDelete = 1, UndoAppend = 2, UndoModify = 3, UndoWholeMap = 4 };
  // Published properties beyond the framework's first ten.
  enum : int { kPropertyCount = 12, kLineCountProperty = 11, kDescriptionProperty = 12 };
  using Listener = std::function<void(int event, int arg)>;

  // The page is 8.5 by 10 inches at the screen's resolution.
  explicit TDrawDocument(int screenDpiX = 96, int screenDpiY = 96);
  TDrawDocument(const TDrawDocument&) = delete;
  TDrawDocument& operator=(const TDrawDocument&) = delete;

  // Views.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void NotifyViews(int event, int arg);

  // The framework's part: the file the document belongs to and its dirty flag.
  const std::filesystem::path& GetDocPath() const { return docPath_; }
  void SetDocPath(const std::filesystem::path& path) { docPath_ = path; }
  bool IsDirty() const { return dirty_; }
  void SetDirty(bool dirty) { dirty_ = dirty; }
  // Called with the path of each map saved (the application's recent-files list).
  static inline std::function<void(const std::filesystem::path&)> RecentFileSink;

  // Lines and things, null outside the lists; the text forms take a decimal index.
  TLine* GetLine(int index);
  TLine* GetLine(const char* text);
  TThing* GetThing(int index);
  TThing* GetThing(const char* text);
  int LineCount() const { return static_cast<int>(lines.size()); }
  int ThingCount() const { return static_cast<int>(things.size()); }

  // The map file. Open reads the document's own file unless a path is given (a
  // new map); false when the file cannot be read or is damaged, which it then
  // tells the user with the line (ReadProblem). Commit writes it when forced or
  // dirty; false when it cannot be written.
  bool Open(int mode, const char* path = nullptr);
  // The same, telling nothing (ReadProblem still says where a damaged file failed).
  bool OpenWhole();
  bool Commit(bool force);
  // Empties both lists (the undo record stays).
  bool Close();
  // True when the last Open was refused at damaged data; the text says where.
  bool Recovered() const { return !readProblem_.empty(); }
  const std::string& ReadProblem() const { return readProblem_; }

  // The "RodiVaz" stream of a copied line: the line, moved so that its bounds
  // start at (15, 15), under a header with the document's title.
  bool CommitSelection(std::string& stream, TLine* selection);
  // The same for a copied thing: it is stored with the top-left of its box at (15, 15).
  bool CommitThingSelection(std::string& stream, TThing& selection);
  // Appends the lines and things of a "RodiVaz" stream, moved by the drop point
  // when one is given. The document becomes dirty and its views are told.
  bool ReadSelection(std::string_view stream, const TPoint* dropPoint);

  // The whole map as the map file holds it, and the reading of that text;
  // ReadMapText returns false when it stopped at damaged data.
  std::string MapText() const;
  bool ReadMapText(std::string text);

  // Properties.
  static int FindProperty(const std::string& name);
  // Property 11 as text or binary, property 12 as text; nothing for others.
  std::optional<std::string> PropertyText(int index) const;
  std::optional<std::int32_t> PropertyBinary(int index) const;

  // Editing: each change marks the document dirty, tells the views and records
  // one level of undo.
  int AddLine(const TLine& line);
  int AddThing(const TThing& thing);
  void DeleteLine(int index);
  void DeleteThing(int index);
  int ModifyLine(const TLine& line, int index);
  int BringLineToFront(int index);
  void ClearLines();
  void Undo();
  // Whether Undo would change the map: a fresh or just opened map has nothing to undo.
  bool CanUndo() const;
  // Drops the undo record, for a change after which it no longer fits the lists.
  void ForgetUndo();
  // Keeps the whole map (lines, things and room counter) as the undo record,
  // before a change of many objects at once such as a random dungeon: Undo then
  // brings the map back, and a second Undo the change again.
  void KeepWholeMapForUndo();
  void SetBackground(const std::string& path) { background = path; }

  // Hit tests in list order: the first line whose bounds hold the point, and the
  // first whose area (the fill region of a filled line) holds it.
  TLine* FirstLineContaining(const TPoint& p);
  TLine* FirstLineCovering(const TPoint& p);

  std::vector<std::unique_ptr<TLine>> lines;
  std::vector<std::unique_ptr<TThing>> things;
  std::unique_ptr<TLine> undoLine;
  std::unique_ptr<TThing> undoThing;  // the last deleted thing
  int undoState = UndoNone;
  int undoIndex = 0;
  bool undoOnThing = false;  // the undo record concerns the thing list
  // The map kept by KeepWholeMapForUndo; null otherwise.
  struct WholeMap {
    std::vector<std::unique_ptr<TLine>> lines;
    std::vector<std::unique_ptr<TThing>> things;
    int roomCounter = 0;
  };
  std::unique_ptr<WholeMap> undoMap;
  std::string title = kNewMapTitle;
  int pageWidth = 816;
  int pageHeight = 960;
  int roomCounter = 0;
  // The campaign whose dungeon this map draws, while the campaign's window is
  // open: the window clears it as it closes. Its caption stays as text, so the
  // map's window goes on naming the campaign it was drawn for.
  Campaign* campaign = nullptr;
  std::string campaignCaption;
  std::unique_ptr<TLine> currentLine;
  TColor penColor = 0;
  std::int16_t penSize = 1;
  std::optional<std::string> background;
  std::optional<std::string> mapTitle;

 private:
  // Reads the file as Open does; a damaged map is refused, and with `tell` the user is told.
  bool OpenFile(const char* path, bool tell);

  std::filesystem::path docPath_;
  // The map's file as this document last read or saved it: a save asks before
  // it replaces what another program (or another map window) saved since.
  platform::KnownFiles files_;
  bool dirty_ = false;
  std::string readProblem_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
};
