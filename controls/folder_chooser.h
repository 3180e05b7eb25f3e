#pragma once
// Lets the user pick a folder with the file-open dialog: the user browses to the
// folder, seeing the files it is for, and presses "Select"; the folder the dialog
// shows at that moment is the answer, whether or not a file was chosen.
#include <QFileDialog>
#include <string>

#include "platform/ui_services.h"

namespace controls {

class CFolderDialog : public QFileDialog {
 public:
  // Starts in data.folder showing the files of data.filter. The result string
  // receives the folder on Select and is left alone on Cancel.
  CFolderDialog(QWidget* parent, std::string& result, const platform::FileDialogData& data);

  // IDOK (1) with the folder in the result string, or IDCANCEL (2).
  int Execute();
  // "Select": takes the shown folder, checking no file name, and makes it the
  // program's current folder.
  void accept() override;

 private:
  std::string& result_;
};

}  // namespace controls
