#pragma once
// The rich-text field: a rich edit that reads and writes its file as RTF or as
// plain text and tells the window holding it about every change the user types
// or pastes. Used for notes, text pages and the rich-text document window.
#include <QTextEdit>
#include <string>

#include "controls/paste_checked.h"
#include "platform/qt/response_table.h"

class RGRichDisplay : public controls::PasteChecked<QTextEdit>, public platform::qt::CommandTarget {
  Q_OBJECT
 public:
  // The message the field sends its parent after a typed character or a paste.
  static constexpr unsigned kEditChanged = 0x402;
  enum FileFormat { kPlainText = 1, kRtf = 2 };

  // With a file name the file is loaded at once.
  RGRichDisplay(QWidget* parent, int id, const std::string& text, int x, int y, int w, int h,
                const std::string& fileName = {});

  int Id() const { return id_; }
  const std::string& FileName() const { return fileName_; }
  int Format() const { return format_; }
  void SetFormat(int format) { format_ = format == kPlainText ? kPlainText : kRtf; }

  // Reads the file into the field (RTF when it opens like RTF, else plain text);
  // false, with the reason reported, when it cannot be read.
  bool Read(const std::string& fileName);
  // Writes the field to its file in its format; false (reported) on failure.
  bool Write(const std::string& fileName = {});
  // The same in the format given, which becomes the field's once written.
  bool WriteAs(const std::string& fileName, int format);
  // Save and Save As: a field without a file asks for one first.
  bool Save();
  bool SaveAs();
  // Empties the field and forgets its file.
  void NewFile();
  // Asks to save changes, asks for a file and reads it; false when nothing was read.
  bool Open();

  // When the document was changed, asks whether to save it: Yes saves, No drops
  // the changes; false on Cancel or a failed save.
  bool CanClear();

  // The field itself never holds the window open.
  bool CanClose() override { return true; }

  // The folder the field's file dialogs start in: its file's own, else the program folder.
  std::string DialogFolder() const;

  // Toggles an attribute on the selection: bold 1, italic 2, underline 4, strikeout 8.
  void ToggleCharAttribute(unsigned effect);
  // Whether the selection (or the caret's format) carries the attribute.
  bool HasCharAttribute(unsigned effect) const;

 signals:
  // The field's file became another one (read, saved under a name, or none after NewFile).
  void FileNameChanged(const QString& fileName);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ApplyMargins();
  void SetFileName(const std::string& fileName);
  void Changed();
  int id_;
  std::string fileName_;
  int format_ = kRtf;
};
