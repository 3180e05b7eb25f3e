#pragma once
// The program's main window: menus with command pictures, the tool bar, the
// status bar and the MDI client. Menu and tool bar commands start their road at
// the focus window; the frame passes character requests on to the client.
#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/response_table.h"
#include "shell/bmp_menu.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class RGMDIClient;
class RGVellumar;
namespace platform::qt {
class CommandActions;
}

class TBmpMenuDecoratedMDIFrame : public QMainWindow, public platform::qt::CommandTarget {
  Q_OBJECT
 public:
  TBmpMenuDecoratedMDIFrame(const QString& title, RGMDIClient* client);
  ~TBmpMenuDecoratedMDIFrame() override;

  RGMDIClient& Client() const { return *client_; }
  platform::qt::CommandActions& Actions() const { return *actions_; }
  TBmpMenu* BmpMenu() const { return bmpMenu_.get(); }
  QToolBar* ToolBar() const { return toolBar_; }

  // Builds the menu bar from the menu table and gives its items their pictures.
  void SetMenu();
  // The tool bar with the buttons and separators of `ids` (0 is a separator).
  void SetupToolBar(const std::vector<int>& ids, int contextHelpId);
  // The tip of a tool bar button from the menus; empty when none.
  std::string GetHintText(int id, std::size_t bufferSize, int hintKind) const;

  // The recent-file entries of the File menu, before its last item.
  void SetRecentFiles(const std::vector<std::string>& paths);
  // Puts the open windows, numbered, at the end of the Window menu (the active
  // one checked); choosing one activates it. Run each time the menu opens.
  void ListWindows(QMenu& windowMenu);

  bool Closing() const { return closing_; }
  platform::qt::CommandTarget* RouteClient() override;
  // Set when the program's exit command already had every window agree.
  void SetCloseApproved(bool approved) { closeApproved_ = approved; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Files dropped on the window open one after another, in drop order.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  RGMDIClient* client_;
  platform::qt::CommandActions* actions_;
  std::unique_ptr<TBmpMenu> bmpMenu_;
  QToolBar* toolBar_ = nullptr;
  bool closing_ = false;
  bool closeApproved_ = false;
  QAction* recentSeparator_ = nullptr;
  std::vector<QAction*> windowEntries_;  // the Window menu's list of open windows
};
