// The character window's files: the character read from its file, saved as XML,
// the question before a changed character's window closes, the window's size
// kept in the settings file, the exports, and the rules requests answered for
// the window's character.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "character/character.h"
#include "character/rule_choices.h"
#include "chargen/character_lists.h"
#include "charsheet/character_exports.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/feats_page.h"
#include "charwindow/main_page.h"
#include "controls/data_edit.h"
#include "platform/document_save_as.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "platform/window_settings.h"
#include "resources/command_ids.h"
#include "rules/messages.h"
#include "rules/program_folders.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

namespace {

constexpr const char* kCharacterWindowSection = "Chargen Window";
// The window's frame when no size was kept: room for the main page's three columns.
constexpr int kDefaultFrameWidth = 820;
constexpr int kDefaultFrameHeight = 600;

// While a window reads its character the rules' questions are that character's:
// no window answers them, and the reading character stands as the active one.
int gCharactersLoading = 0;

class LoadingScope {
 public:
  explicit LoadingScope(character* reading) : previous_(ActiveRequestCharacter()) {
    ++gCharactersLoading;
    SetActiveRequestCharacter(reading);
  }
  ~LoadingScope() {
    --gCharactersLoading;
    SetActiveRequestCharacter(previous_);
  }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  character* previous_;
};

}  // namespace

void RGCharacterMDIChild::LoadCharacter(const std::string& path) {
  character_ = std::make_unique<character>("Loaded Character");
  fileData_.fileName = path;
  {
    LoadingScope scope(character_.get());
    const platform::DocumentFiles reading(&files_);
    const int kind = gXmlConfig.LoadAndClassify(path);
    if (kind == kXmlCharacter) {
      RGXMLCharacter document(path);
      document.Read(gXmlConfig.TakeDocument(), *character_);
      // A document stays a document, whatever its file is named (earlier versions wrote them into ".CH5" files).
      fileType_ = 0;
    } else {
      gXmlConfig.TakeDocument();
      // A text file cut short is refused as a damaged document is.
      if (kind != kXmlDamaged && character_->LoadCharacterFile(path)) {
        fileType_ = kCharacterTextFileType;
      } else {
        // Reported with its line. The window gets no file, so that nothing of it is written over the damaged one.
        fileData_.fileName.clear();
        isNew_ = true;
        untitled_ = true;
        changed_ = false;
        refused_ = true;
        return;
      }
    }
    // The languages the file holds stay learned; only the points left are counted.
    character_->CalcLanguagePoints(false);
  }
  isNew_ = false;
  untitled_ = false;
  changed_ = false;
}

LRESULT RGCharacterMDIChild::EvCharacterRequest(WPARAM kind, LPARAM object) {
  if (gCharactersLoading > 0 || !character_) return 0;
  auto* feats = dynamic_cast<RGCharFeats*>(Page(charwindow::kFeatsPage));
  switch (static_cast<int>(kind)) {
    case kRequestWeaponChoice:
    case kRequestAffectPicks:
      return AnswerCharacterRequest(*character_, static_cast<int>(kind), reinterpret_cast<void*>(object));
    case kRequestFeatChoice: {
      // A feat whose choice is left open comes as its definition.
      const auto* feat = reinterpret_cast<const FeatData*>(object);
      if (!feats || !feat) return AnswerCharacterRequest(*character_, static_cast<int>(kind), reinterpret_cast<void*>(object));
      feats->AddFeatByName(feat->Name);
      return 1;
    }
    case kRequestFeatPicks:
      if (!feats || !object) return 0;
      feats->ResolveFeatChoices(*reinterpret_cast<FeatPickedData*>(object));
      return 1;
    default:
      return 0;
  }
}

// ---- Saving ----

std::size_t RGCharacterMDIChild::FileType() const {
  return fileType_.value_or(platform::FileTypeOf(fileData_.fileName, CharacterFileTypes()).value_or(0));
}

bool RGCharacterMDIChild::WriteCharacter(const std::string& path, std::size_t type) {
  {
    const platform::DocumentFiles saving(&files_);
    if (!WriteCharacterFileAs(*character_, path, type)) return false;
  }
  fileData_.fileName = path;
  fileType_ = type;
  if (RGVellumar* app = GetVellumarApp(); app && app->Client()) app->Client()->Broadcast(RGM_CHARACTERSAVED, 0, 0);
  changed_ = false;
  untitled_ = false;
  return true;
}

bool RGCharacterMDIChild::Save() {
  if (RGCharMain* main = MainPage()) main->TakeName();
  if (untitled_) return SaveAs();
  const std::size_t type = FileType();
  if (type == kCharacterTextFileType && !AcceptTextFileLosses(*character_, fileData_.fileName, "Save")) return false;
  return WriteCharacter(fileData_.fileName, type);
}

bool RGCharacterMDIChild::SaveAs() {
  if (RGCharMain* main = MainPage()) main->TakeName();
  platform::SaveAsRequest request;
  request.types = CharacterFileTypes();
  request.holder = this;
  request.current = untitled_ ? std::string() : fileData_.fileName;
  // The dialog works on a copy: a name that could not be written is never the window's.
  request.dialog = fileData_;
  request.dialog.folder = GetCharactersFolder();
  // The proposed file is the name as typed, spaces kept, with nothing that would
  // lead out of the folder.
  if (untitled_) {
    const std::string stem = CharacterFileStem(character_->Name);
    request.dialog.fileName = (stem.empty() ? std::string("Character") : stem) + "." + kCharacterFileExt;
  }
  // The old text form has no place for all a character holds: the user is told what it loses before anything else.
  request.refuse = [this](const std::string& path) {
    return platform::FileTypeOf(path, CharacterFileTypes()) == kCharacterTextFileType &&
           !AcceptTextFileLosses(*character_, path, "Save As");
  };
  const std::optional<platform::SaveAsChoice> saved = platform::SaveDocumentAs(
      request, [this](const std::string& path, std::size_t type) { return WriteCharacter(path, type); });
  if (!saved) return false;
  fileData_.folder = platform::StoredFolderOf(saved->path);
  if (RGVellumar* app = GetVellumarApp()) app->AddRecentFile(fileData_.fileName);
  return true;
}

std::string RGCharacterMDIChild::QuestionName() const {
  const auto nameOf = [](const RGCharacterMDIChild& window) {
    const std::string where = window.untitled_ || window.fileData_.fileName.empty()
                                  ? std::string("not saved yet")
                                  : platform::FromStoredPath(window.fileData_.fileName).filename().string();
    return window.character_->Name + " (" + where + ")";
  };
  const std::string name = nameOf(*this);
  QMdiSubWindow* sub = SubWindow();
  if (!sub || !sub->mdiArea()) return name;
  const QList<QMdiSubWindow*> windows = sub->mdiArea()->subWindowList();
  const bool alike = std::any_of(windows.begin(), windows.end(), [&](QMdiSubWindow* other) {
    const auto* shown = other == sub ? nullptr : dynamic_cast<const RGCharacterMDIChild*>(other->widget());
    return shown && shown->character_ && nameOf(*shown) == name;
  });
  if (!alike) return name;
  // Two that still read alike go by their number in the Window menu.
  return name.substr(0, name.size() - 1) + ", window " + std::to_string(windows.indexOf(sub) + 1) + ")";
}

bool RGCharacterMDIChild::CanClose() {
  if (changed_) {
    // The question names the character and its file, as Close All and Exit ask
    // one window after another and two windows may hold one character name; in
    // the text, since a title bar cuts a long caption.
    std::string question = "Do you want to save this character?";
    if (!character_->Name.empty()) question = "The character " + QuestionName() + " has changed.\n\n" + question;
    const int answer = platform::Ui().MessageBox(question, "Character has changed",
                                                 platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (answer == platform::IDCANCEL) return false;
    if (answer == platform::IDYES) return Save();
  }
  WriteWindowSettings();
  return true;
}

// ---- Window settings ----

void RGCharacterMDIChild::ReadWindowSettings() {
  const platform::WindowPlacement placement =
      platform::LoadWindowPlacement(kCharacterWindowSection, {kDefaultFrameWidth, kDefaultFrameHeight, 1});
  savedSize_ = QSize(placement.width, placement.height);
  savedState_ = placement.state;
  placement_ = placement;
}

void RGCharacterMDIChild::TrackPlacement(QMdiSubWindow& frame) {
  placementTracker_.reset();
  placementTracker_ = std::make_unique<controls::MdiFramePlacement>(frame, placement_);
}

void RGCharacterMDIChild::WriteWindowSettings() {
  if (placementTracker_) {
    platform::SaveWindowPlacement(kCharacterWindowSection, placement_);
    return;
  }
  const QWidget* frame = SubWindow() ? static_cast<const QWidget*>(SubWindow()) : this;
  const int state = frame->isMinimized() ? 0 : (frame->isMaximized() ? 2 : 1);
  // A minimised or maximised window keeps the size it had before.
  const QSize size = state == 1 ? frame->size() : savedSize_;
  platform::SaveWindowPlacement(kCharacterWindowSection, {size.width(), size.height(), state});
}

// ---- Exports ----

void RGCharacterMDIChild::ExportHtml(int command) {
  const HtmlExport kind = command == resources::CM_EXPORTSTATBLOCK    ? HtmlExport::Statblock
                          : command == resources::CM_EXPORTSPELLSHEET ? HtmlExport::Spellsheet
                                                                      : HtmlExport::Sheet;
  if (RGCharMain* main = MainPage()) main->TakeName();
  // The stylesheet reads the character as it stands in the window, from a file of
  // its own: the player's file and the changed mark are left alone.
  std::error_code ignored;
  std::filesystem::create_directories(GetTempFolder(), ignored);
  const QTemporaryDir scratch(QString::fromStdString(GetTempFolder() + "/export-XXXXXX"));
  ExportCharacterHtml(*character_, kind, [&]() -> std::optional<std::string> {
    if (!scratch.isValid()) {
      ErrorMessage("Unable to save %s.", MakeTempPath("Character.XML").c_str());
      return std::nullopt;
    }
    const std::string path = scratch.filePath(QStringLiteral("Character.XML")).toStdString();
    if (!WriteCharacterDocument(*character_, path)) return std::nullopt;
    return path;
  });
}

void RGCharacterMDIChild::ExportRtfStatblock() {
  RGVellumar* app = GetVellumarApp();
  if (!app) return;
  ::ExportRtfStatblock(*character_, app->OpenDialogData(), [app](const std::string& path) {
    if (app->Client()) app->Client()->OpenRtfFile(path);
  });
}
