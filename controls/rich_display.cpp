/*
 * A rich text field that loads and saves its own file, as RTF or plain text, and tells its parent
 * page of edits. Read picks the format from the bytes and keeps it in format_. WriteAs and the
 * save-as flow update the file name, the format and the modified flag together after each success.
 * CanClear guards Open by asking about unsaved changes. Typing and Paste send kEditChanged with
 * the field's id.
 */
#include "controls/rich_display.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextFrame>
#include <filesystem>
#include <vector>

#include "platform/document_save_as.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "platform/qt/rtf_reader.h"
#include "platform/qt/rtf_writer.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "resources/command_ids.h"
#include "rules/rtf.h"

using namespace resources;

namespace {

// Pairs of label and pattern separated by bars, used by Open.
constexpr const char* kRichOrTextFilter = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*";

}  // namespace

RGRichDisplay::RGRichDisplay(QWidget* parent, int id, const std::string& text, int x, int y, int w, int h,
                             const std::string& fileName)
    : PasteChecked(parent), id_(id) {
  setObjectName(QStringLiteral("RGRichDisplay"));
  setGeometry(x, y, w, h);
  setLineWrapMode(QTextEdit::WidgetWidth);
  viewport()->setCursor(Qt::IBeamCursor);
  // Text given at creation is shown as plain text, and then a named file is read.
  if (!text.empty()) setPlainText(QString::fromStdString(text));
  ApplyMargins();
  if (!fileName.empty()) Read(fileName);
  // Whatever was loaded counts as unchanged, so CanClear asks nothing yet.
  document()->setModified(false);

  auto& r = Responses();
  // A clipboard with nothing to insert pastes nothing, and the page hears of no change.
  r.OnCommand(CM_EDITPASTE, [this] {
    if (!canPaste()) return;
    paste();
    // A menu paste does not pass through keyPressEvent, so the page is told here.
    Changed();
  });
  r.OnCommand(CM_EDITCUT, [this] { cut(); });
  r.OnCommand(CM_EDITCOPY, [this] { copy(); });
  r.OnCommand(CM_EDITUNDO, [this] { undo(); });
  r.OnEnable(CM_EDITUNDO, [this](platform::qt::CommandEnabler& ce) { ce.Enable(document()->isUndoAvailable()); });
  r.OnCommand(CM_FILESAVE, [this] { Save(); });
  r.OnCommand(CM_FILESAVEAS, [this] { SaveAs(); });
}

void RGRichDisplay::ApplyMargins() {
  // Margins of 50 on the left and right; lines wrap at the window's width.
  QTextFrameFormat frame = document()->rootFrame()->frameFormat();
  frame.setLeftMargin(50);
  frame.setRightMargin(50);
  document()->rootFrame()->setFrameFormat(frame);
}

void RGRichDisplay::Changed() {
  // Without a parent, the change goes unreported.
  if (QWidget* page = parentWidget()) platform::qt::SendMessage(page, kEditChanged, static_cast<platform::qt::WPARAM>(id_), 0);
}

void RGRichDisplay::keyPressEvent(QKeyEvent* event) {
  QTextEdit::keyPressEvent(event);
  // Only keys that typed text and carry no Ctrl or Alt count as a change: Ctrl+Z or a bare arrow
  // key sends nothing.
  if (!event->text().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) Changed();
}

bool RGRichDisplay::Read(const std::string& fileName) {
  auto bytes = platform::ReadFileBytes(fileName);
  if (!bytes) {
    platform::Ui().MessageBox("The file " + fileName + " could not be read.", "Vellumar",
                              platform::MB_OK | platform::MB_ICONERROR);
    return false;
  }
  // The format comes from the bytes, not from the file's extension.
  if (platform::LooksLikeRtf(*bytes)) {
    platform::RtfReadResult result = platform::qt::ReadRtfInto(*bytes, *document());
    // A partial read keeps what was read and still sets the format to RTF.
    if (result != platform::RtfReadResult::kOk)
      platform::Ui().MessageBox("The file " + fileName + " was read only in part: " +
                                    platform::RtfReadProblem(result) + ".",
                                "Vellumar", platform::MB_OK | platform::MB_ICONWARNING);
    format_ = kRtf;
  } else {
    setPlainText(QString::fromStdString(platform::DecodeLegacyText(*bytes)));
    format_ = kPlainText;
  }
  // The margins are applied again once the content has been replaced.
  ApplyMargins();
  SetFileName(fileName);
  document()->setModified(false);
  moveCursor(QTextCursor::Start);
  return true;
}

bool RGRichDisplay::Write(const std::string& fileName) { return WriteAs(fileName, format_); }

bool RGRichDisplay::WriteAs(const std::string& fileName, int format) {
  // An empty name means the current file; when both are empty, nothing is written and no message
  // shows.
  const std::string target = fileName.empty() ? fileName_ : fileName;
  if (target.empty()) return false;
  std::string bytes = format == kRtf ? platform::qt::WriteRtf(*document())
                                     : platform::EncodeLegacyText(toPlainText().toStdString());
  // On failure, the format, the name and the modified flag stay as they were.
  if (!platform::SaveFileAtomically(target, bytes)) {
    platform::Ui().MessageBox("The file " + target + " could not be written.", "Vellumar",
                              platform::MB_OK | platform::MB_ICONERROR);
    return false;
  }
  SetFormat(format);
  SetFileName(target);
  document()->setModified(false);
  return true;
}

bool RGRichDisplay::Save() { return fileName_.empty() ? SaveAs() : Write(); }

void RGRichDisplay::SetFileName(const std::string& fileName) {
  // FileNameChanged fires only on a real change.
  if (fileName == fileName_) return;
  fileName_ = fileName;
  emit FileNameChanged(QString::fromStdString(fileName_));
}

std::string RGRichDisplay::DialogFolder() const {
  // A bare name without a folder falls back to the program's folder.
  if (platform::FromStoredPath(fileName_).has_parent_path()) return platform::StoredFolderOf(fileName_);
  return platform::ToStoredPath(platform::ProgramFolder());
}

bool RGRichDisplay::SaveAs() {
  // Rich text, then plain text: the type chosen is the format written.
  static const std::vector<platform::DocumentFileType> types{RtfFileTypes().front(), {"Text Files (*.TXT)", "txt"}};
  platform::SaveAsRequest request;
  request.types = types;
  request.holder = this;
  request.current = fileName_;
  request.dialog.folder = DialogFolder();
  request.dialog.fileName = fileName_;
  // A file of neither type is proposed as the type of the field's format.
  if (!platform::FileTypeOf(fileName_, types)) request.dialog.filterIndex = format_ == kRtf ? 1 : 2;
  return platform::SaveDocumentAs(request, [this](const std::string& path, std::size_t type) {
           return WriteAs(path, type == 0 ? kRtf : kPlainText);
         }).has_value();
}

void RGRichDisplay::NewFile() {
  clear();
  ApplyMargins();
  SetFileName({});
  document()->setModified(false);
}

bool RGRichDisplay::Open() {
  // Unsaved changes are settled before the dialog opens, and Cancel at that point stops the open.
  if (!CanClear()) return false;
  platform::FileDialogData data{kRichOrTextFilter, "rtf", DialogFolder(), "*.rtf"};
  if (!platform::Ui().OpenFileDialog(data)) return false;
  return Read(data.fileName);
}

bool RGRichDisplay::CanClear() {
  if (!document()->isModified()) return true;
  std::string name = fileName_.empty() ? std::string("Untitled") : fileName_;
  int answer = platform::Ui().MessageBox("The text in " + name + " has changed.\n\nDo you want to save the changes?",
                                         "Vellumar", platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (answer == platform::IDCANCEL) return false;
  // Yes succeeds only if the save does.
  if (answer == platform::IDYES) return Save();
  // No marks the text unchanged, so a later CanClear does not ask again even though nothing was
  // saved.
  document()->setModified(false);
  return true;
}

void RGRichDisplay::ToggleCharAttribute(unsigned effect) {
  QTextCharFormat f;
  // The new state comes from the lowest set bit alone: with bold on and italic off, effect 3 turns
  // both off.
  const bool on = !HasCharAttribute(effect);
  if (effect & 1) f.setFontWeight(on ? QFont::Bold : QFont::Normal);
  if (effect & 2) f.setFontItalic(on);
  if (effect & 4) f.setFontUnderline(on);
  if (effect & 8) f.setFontStrikeOut(on);
  mergeCurrentCharFormat(f);
}

bool RGRichDisplay::HasCharAttribute(unsigned effect) const {
  QTextCharFormat f = currentCharFormat();
  // DemiBold or heavier counts as bold.
  if (effect & 1) return f.fontWeight() >= QFont::DemiBold;
  if (effect & 2) return f.fontItalic();
  if (effect & 4) return f.fontUnderline();
  if (effect & 8) return f.fontStrikeOut();
  return false;
}
