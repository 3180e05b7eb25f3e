#pragma once
// The pictures of the main window's menus: every command item shows the picture
// of its command (light grey is transparent), disabled items an embossed copy,
// and the same records give the tool bar its tips from the menu texts.
#include <QIcon>
#include <QImage>
#include <QObject>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QMenuBar;
class QPalette;

// The tip of a tool bar button from its menu text: cut at the accelerator, dots
// and the first "&" removed, the accelerator appended in brackets when the text
// fitted the buffer and the whole still does.
std::string HintFromMenuText(std::string_view text, std::size_t bufferSize, bool acceleratorInHint);

// The disabled look of a picture: the picture's shape drawn in the shadow colour
// over a highlight copy one pixel right and down, on the face colour.
QImage EmbossPicture(const QImage& picture, const QPalette& palette);

class TBmpMenu {
 public:
  TBmpMenu();

  // Commands that never show a picture.
  void AddNoImageId(int id);
  bool IsNoImageId(int id) const;

  // Records the texts of the menus' command items; each menu gives its items
  // their pictures when it is about to be shown.
  void SetupMenu(QMenuBar& bar);
  void SetupMenu(QMenu& menu);

  // The picture of a command (made once and cached); a null icon when it has none.
  QIcon Picture(int id);
  int ImageCount() const { return static_cast<int>(images_.size()); }

  // Hint kind 2 is the tip of a tool bar button; other kinds and unknown
  // commands give an empty text.
  std::string GetHintText(int id, std::size_t bufferSize, int hintKind) const;
  // The recorded menu text of a command ("caption\taccelerator"); empty when none.
  std::string MenuText(int id) const;

  bool AcceleratorInHint() const { return acceleratorInHint_; }

 private:
  bool acceleratorInHint_ = true;
  std::vector<int> noImage_;  // sorted
  std::map<int, QIcon> images_;
  std::map<int, std::string> texts_;
  QObject connections_;  // ends the menus' calls into this object with it

  void GivePictures(QMenu& menu);
};
