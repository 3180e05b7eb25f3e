#include "controls/folder_chooser.h"

#include "platform/folders.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/modal_run.h"

namespace controls {

CFolderDialog::CFolderDialog(QWidget* parent, std::string& result, const platform::FileDialogData& data)
    : QFileDialog(parent), result_(result) {
  // Qt's own dialog, so that "Select" is answered here and not by the platform's.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setAcceptMode(QFileDialog::AcceptOpen);
  // A folder is the answer: "Select" stays pressable with no file chosen, and the
  // files the folder is for still show while the user browses.
  setFileMode(QFileDialog::Directory);
  const QString filter = platform::qt::QtFileFilter(data.filter);
  if (!filter.isEmpty()) setNameFilter(filter);
  if (!data.folder.empty()) setDirectory(QString::fromStdString(data.folder));
  setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
  setWindowTitle(QStringLiteral("Choose folder"));
}

int CFolderDialog::Execute() {
  return platform::qt::RunModal(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

void CFolderDialog::accept() {
  const std::string folder = directory().absolutePath().toStdString();
  result_ = folder;
  platform::SetCurrentFolder(folder);
  QDialog::accept();
}

}  // namespace controls
