/*
 * Builds the character window and runs it: the constructor takes, reads or makes the character,
 * creates the eight pages from the page entries and the nine navigation buttons, wires commands
 * and messages to handlers and reads the saved window size. The pages' own set-up, the tool tips
 * and the watch on activation wait for the first show, with ready_ guarding them and the repaints
 * that need them. LayOut stacks every page on the left and anchors the button column to the right
 * edge on each resize. SwitchTo is the one path between pages, and an F1 press or a help-mode
 * click walks up from a widget to the first control id that has a help topic.
 */
#include "charwindow/character_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "character/cancellable_change.h"
#include "character/character.h"
#include "character/open_characters.h"
#include "character/rule_choices.h"
#include "character/stored_figures.h"
#include "character/weapon_choices.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_grids.h"
#include "charwindow/character_pages.h"
#include "charwindow/main_page.h"
#include "charwindow/stats_grid.h"
#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/grid_control.h"
#include "controls/page_texture.h"
#include "controls/spinners.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "platform/random.h"
#include "resources/command_ids.h"
#include "shell/help_links.h"
#include "shell/window_messages.h"

using namespace charwindow;
using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

namespace {

// The navigation buttons: command, caption and row, in the order the window makes them.
struct NavigationButton {
  // The command the button sends; it is also the button's control id, which Button() matches
  // through ControlIdOf.
  int command;
  const char* caption;
  // The button's y in pixels, which LayOut keeps on every resize.
  int row;
  // Null leaves the button without a tool tip, since RegisterToolTips skips it.
  const char* tip;
};
// Their letters and the pages' are none of the menu bar's (F E S V C A M R L W H),
// which they would take from it; "Page" has none left that "S&pells" and "&Gear" do not take.
constexpr NavigationButton kNavigationButtons[] = {
    {CM_NEXTPAGE, "Page", 10, "Turn the page"},
    {CM_MAINPAGE, "Mai&n", 40, "Basic character information"},
    {CM_SKILLSPAGE, "S&kills", 70, "Skill Selection"},
    {CM_FEATSPAGE, "Fea&ts", 100, "Feat Selection"},
    {CM_SPELLSPAGE, "S&pells", 130, "Character Spell Selection"},
    {CM_GEARPAGE, "&Gear", 160, "Buy/Equip Gear"},
    {CM_MISCPAGE, "M&isc", 190, nullptr},
    {CM_NOTESPAGE, "N&otes", 220, nullptr},
    {resources::CM_EXPORTSHEET, "Print", 250, "Print the character"},
};
// Pages get the window's width less this, so a window 820 wide has pages 750 wide.
constexpr int kButtonColumnWidth = 70;
// A button's left edge sits this far from the right edge, so a 50-wide button leaves 10 pixels
// beside it.
constexpr int kButtonInset = 60;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 25;
// Control ids a help click looks past to their parent: a spinner's field, a grid's list.
constexpr int kSpinnerFieldControl = 275;
// ControlIdForHelp also gives this id to every list window, whatever id the list has of its own.
constexpr int kGridListControl = 100;
// The order of "&Page".
constexpr int kPageCycle[] = {kMainPage, kSkillsPage, kFeatsPage, kSpellsPage, kGearPage, kMiscPage, kNotesPage};

// A grid answers with its own Id, a list window with kGridListControl so that HelpIdOf passes it
// by, and anything else with its control id.
int ControlIdForHelp(const QWidget* w) {
  if (const auto* grid = dynamic_cast<const controls::RGGridControl*>(w)) return grid->Id();
  if (dynamic_cast<const controls::RGListWindow*>(w)) return kGridListControl;
  return controls::ControlIdOf(w);
}

// The first control id at or above the widget, up to the window.
int HelpIdOf(QWidget* widget, const QWidget* window) {
  // Stops below the window itself, and a null widget gives 0 at once.
  for (QWidget* w = widget; w && w != window; w = w->parentWidget())
    if (const int id = ControlIdForHelp(w); id > 0) {
      // A spinner's field or a grid's list defers to what holds it: the walk starts again at the
      // parent, so a field with id 275 inside a spinner with id 300 gives 300.
      if (id != kSpinnerFieldControl && id != kGridListControl) return id;
      return HelpIdOf(w->parentWidget(), window);
    }
  // No id above zero was found below the window; callers take 0 as no help topic.
  return 0;
}

}  // namespace

// The widget itself counts, so a character window passed in is returned as it is.
RGCharacterMDIChild* CharacterWindowOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* window = dynamic_cast<RGCharacterMDIChild*>(w)) return window;
  return nullptr;
}

RGCharacterMDIChild::RGCharacterMDIChild(QWidget* parent, const std::string& title, const std::string& path,
                                         std::unique_ptr<character> given)
    : QWidget(parent) {
  setObjectName(QStringLiteral("RGCharacterMDIChild"));
  setWindowTitle(QString::fromStdString(title));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, controls::ButtonFace());
  setPalette(pal);
  platform::SeedRandomFromClock();
  // A handed-over character keeps its path, while a path alone is read from the file and neither
  // gives a new default character.
  if (given) {
    character_ = std::move(given);
    isNew_ = false;
    // Handed over without a path it is untitled, so Save goes to SaveAs.
    untitled_ = path.empty();
    fileData_.fileName = path;
    // A character a wizard or a generator made has never been saved: closing asks to keep it.
    changed_ = untitled_;
    character_->CalcLanguagePoints(false);
  } else if (!path.empty()) {
    // A refused file leaves refused_ set and the file name cleared, but the steps below still run,
    // so a refused window has its pages and buttons.
    LoadCharacter(path);
    // What the file names that the loaded rules lack is kept; the user is told which.
    if (character_ && !refused_) TellMissingRules({{character_->Name, character_->MissingRules()}});
    // Figures reading brought up to date differ from the file's: the user is told, and asked to save on closing.
    if (character_ && !refused_ && !character_->BroughtUpToDate.empty()) {
      TellBroughtUpToDate(character_->Name, character_->BroughtUpToDate);
      changed_ = true;
    }
  } else {
    character_ = std::make_unique<character>("New Character");
    character_->SetDefaultHair();
    character_->SetDefaultEyes();
    character_->SetDefaultPlayer();
    character_->SetDefaultHomeland();
  }
  // The user keeps the character of a window: what the rules lack of it is said.
  if (character_) character_->SetKeptByUser(true);
  // The buttons must exist before any resize or show, since LayOut and RegisterToolTips use every
  // entry of buttons_.
  CreatePages();
  currentPage_ = kMainPage;
  CreateButtons();
  RegisterResponses();
  // Gives savedSize_, which sizeHint returns.
  ReadWindowSettings();
  controls::InstallKeyPreProcessing();
}

RGCharacterMDIChild::~RGCharacterMDIChild() {
  // Help mode holds an application-wide event filter on this window and an override cursor; both
  // are released before the window goes.
  if (helpMode_) EndHelpMode();
  // The active request character is cleared only while it is still this window's, so another
  // window's registration stands.
  if (ActiveRequestCharacter() == character_.get()) SetActiveRequestCharacter(nullptr);
  // The pages and buttons go before the character they show.
  for (controls::RGButton*& button : buttons_) delete std::exchange(button, nullptr);
  for (RGPage*& page : pages_) delete std::exchange(page, nullptr);
}

void RGCharacterMDIChild::CreatePages() {
  const auto& entries = CharacterPageEntries();
  // Slot i holds entry i; a make that returns null leaves its slot empty, which every loop over
  // pages_ skips.
  for (std::size_t i = 0; i < entries.size(); ++i) pages_[i] = entries[i].make(*this, entries[i].id);
  // Only the main page is shown at first, which matches currentPage_ below.
  if (RGPage* main = Page(kMainPage)) main->ShowPage(true);
}

void RGCharacterMDIChild::CreateButtons() {
  for (std::size_t i = 0; i < std::size(kNavigationButtons); ++i) {
    const NavigationButton& b = kNavigationButtons[i];
    // Placed at the left until the window knows its size.
    const bool wide = b.command == CM_NEXTPAGE || b.command == CM_MISCPAGE;
    const int y = b.command == CM_MISCPAGE ? 10 : b.row;
    buttons_[i] = new controls::RGButton(this, b.command, controls::kNoKey, QString::fromLatin1(b.caption), 10, y,
                                         wide ? 65 : kButtonWidth, kButtonHeight);
  }
}

// Commands go through the response table; CM_PRINTOUTPAGE has a handler but no button.
void RGCharacterMDIChild::RegisterResponses() {
  auto& r = Responses();
  r.OnCommand(CM_NEXTPAGE, [this] { CmNextPage(); });
  r.OnCommand(CM_MAINPAGE, [this] { CmMain(); });
  r.OnCommand(CM_SKILLSPAGE, [this] { CmSkills(); });
  r.OnCommand(CM_FEATSPAGE, [this] { CmFeats(); });
  r.OnCommand(CM_SPELLSPAGE, [this] { CmSpells(); });
  r.OnCommand(CM_GEARPAGE, [this] { CmGear(); });
  r.OnCommand(CM_PRINTOUTPAGE, [this] { CmPrintout(); });
  r.OnCommand(CM_MISCPAGE, [this] { CmMisc(); });
  r.OnCommand(CM_NOTESPAGE, [this] { CmNotes(); });
  r.OnCommand(resources::CM_FILESAVE, [this] { Save(); });
  r.OnCommand(resources::CM_FILESAVEAS, [this] { SaveAs(); });
  r.OnCommand(resources::CM_CONTEXTHELP, [this] { CmContextHelp(); });
  r.OnEnable(resources::CM_CONTEXTHELP, [this](platform::qt::CommandEnabler& ce) { ce.SetCheck(helpMode_); });
  r.OnCommand(resources::CM_EXPORTSTATBLOCK, [this] { ExportHtml(resources::CM_EXPORTSTATBLOCK); });
  r.OnCommand(resources::CM_EXPORTSPELLSHEET, [this] { ExportHtml(resources::CM_EXPORTSPELLSHEET); });
  // The print button turns the printed sheet's pages while that page is shown.
  r.OnCommand(resources::CM_EXPORTSHEET, [this] {
    if (currentPage_ == kPrintPage) CmPrintout();
    else ExportHtml(resources::CM_EXPORTSHEET);
  });
  r.OnCommand(CM_EXPORTRTFSTATBLOCK, [this] { ExportRtfStatblock(); });
  RegisterPrintResponses();
  r.OnMessage(RGM_REFRESH, [this](WPARAM, LPARAM) { return EvPagesChanged(); });
  r.OnMessage(RGM_CHARACTERREQUEST, [this](WPARAM w, LPARAM l) { return EvCharacterRequest(w, l); });
}

// Null when there is no main page or it is not an RGCharMain.
RGCharMain* RGCharacterMDIChild::MainPage() const { return dynamic_cast<RGCharMain*>(Page(kMainPage)); }

// Matches on the page's own Id, not on its slot in pages_.
RGPage* RGCharacterMDIChild::Page(int id) const {
  for (RGPage* page : pages_)
    if (page && page->Id() == id) return page;
  return nullptr;
}

controls::RGButton* RGCharacterMDIChild::Button(int commandId) const {
  for (controls::RGButton* button : buttons_)
    if (button && controls::ControlIdOf(button) == commandId) return button;
  return nullptr;
}

// The size read from the settings, 820 by 600 when none was kept.
QSize RGCharacterMDIChild::sizeHint() const { return savedSize_; }

// Null while the window is not inside an MDI sub window.
QMdiSubWindow* RGCharacterMDIChild::SubWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// ---- Set-up ----

void RGCharacterMDIChild::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!ready_) SetupWindow();
}

void RGCharacterMDIChild::SetupWindow() {
  // Guards direct calls as well as the one from showEvent.
  if (ready_) return;
  setFont(controls::GuiFont());
  RegisterToolTips();
  // Set before the main page's set-up and LayOut so that InvalidateButtons, which does nothing
  // until then, repaints the buttons.
  ready_ = true;
  // paintEvent sets it again on the first paint after set-up.
  painted_ = false;
  if (RGCharMain* main = MainPage()) {
    main->SetupWindow();
    main->RefreshSaveAndLevelGrids();
    main->TakeName();
  }
  LayOut();
  WatchActivation();
  // The tip comes once the window stands on the screen.
  QTimer::singleShot(0, this, [] { platform::Ui().TipOfTheDay("Software\\Dunmarrow\\CharTips"); });
}

void RGCharacterMDIChild::WatchActivation() {
  QMdiSubWindow* sub = SubWindow();
  QMdiArea* area = sub ? sub->mdiArea() : nullptr;
  // Registers now when there is no MDI area, when this window is active or when none is;
  // afterwards each activation of this sub window registers it again.
  if (!area || area->activeSubWindow() == sub || !area->activeSubWindow())
    SetActiveRequestCharacter(character_.get());
  if (!area) return;
  // The connection has this window as its context, so it ends with the window.
  connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
    if (active && active == SubWindow()) SetActiveRequestCharacter(character_.get());
  });
}

void RGCharacterMDIChild::RegisterToolTips() {
  // Tips follow kNavigationButtons order, which is the order of buttons_.
  for (std::size_t i = 0; i < std::size(kNavigationButtons); ++i)
    if (kNavigationButtons[i].tip) buttons_[i]->setToolTip(QString::fromLatin1(kNavigationButtons[i].tip));
  RGCharMain* main = MainPage();
  if (!main) return;
  const std::pair<QWidget*, const char*> tips[] = {
      {main->AdvanceButton, "Advance one level"},
      {main->ReduceButton, "Lower your character by one level"},
      {main->RerollButton, "Reroll Character Stats"},
      {main->TemplateButton, "Add a template to the current character."},
      {main->CreatureButton, "Select a creature race for this character."},
      {main->EditLevelsButton, "Modify/reroll hit points for each level"},
      {main->RandomButton, "Select a random name"},
      {main->GenderBox, "Select your characters Sex"},
      {main->AlignmentBox, "Select your characters Alignment"},
      {main->ClassBox, "Pick your character class"},
      {main->RaceBox, "Pick your characters Race"},
      {main->AgeSpinner, "Your characters' age"},
      {main->HeightSpinner, "Your characters' height"},
      {main->WeightSpinner, "Your characters' weight"},
      {main->SaveGrid, "Save values"},
      {main->LevelGrid, "Levels"},
  };
  for (const auto& [control, tip] : tips) control->setToolTip(QString::fromLatin1(tip));
}

void RGCharacterMDIChild::SetCaption(const std::string& name) {
  // Before set-up the title stays the one the constructor gave.
  if (ready_) setWindowTitle(QString::fromStdString(name));
}

// ---- Layout and painting ----

void RGCharacterMDIChild::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void RGCharacterMDIChild::LayOut() {
  const int w = width();
  const int h = height();
  for (RGPage* page : pages_)
    if (page) page->setGeometry(0, 0, std::max(w - kButtonColumnWidth, 0), h);
  for (std::size_t i = 0; i < std::size(kNavigationButtons); ++i)
    buttons_[i]->setGeometry(w - kButtonInset, kNavigationButtons[i].row, kButtonWidth, kButtonHeight);
  update();
  InvalidateButtons();
}

void RGCharacterMDIChild::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Only the rectangle being repainted is tiled.
  if (controls::PageTextureShown()) controls::TilePageTexture(painter, event->rect(), 0);
  // Only paints after set-up count.
  if (ready_) painted_ = true;
}

void RGCharacterMDIChild::InvalidateButtons() {
  if (!ready_) return;
  for (controls::RGButton* button : buttons_) button->update();
}

void RGCharacterMDIChild::RepaintSkillPointsLine() {
  // The strip starts a third of the way across the page plus 10, so a page 750 wide repaints from
  // x 260, 180 wide and 15 high.
  if (RGPage* skills = Page(kSkillsPage)) skills->InvalidateArea(skills->width() / 3 + 10, 5, 180, 15);
}

void RGCharacterMDIChild::RepaintStrengthAreas() {
  if (RGPage* main = Page(kMainPage)) {
    main->InvalidateArea(220, 230, 145, 30);
    main->InvalidateArea(450, 160, 60, 15);
    main->InvalidateArea(220, 210, 145, 15);
  }
}

// ---- Pages ----

void RGCharacterMDIChild::SetPrintCaption(const QString& caption) {
  if (controls::RGButton* print = Button(resources::CM_EXPORTSHEET)) {
    print->setText(caption);
    // setText on a Qt button can bind its & letter as a shortcut; clearing it leaves letter keys
    // to PreProcessKey.
    print->setShortcut(QKeySequence());
    print->update();
  }
}

void RGCharacterMDIChild::SwitchTo(int pageId, PageEntry how) {
  RGPage* target = Page(pageId);
  // An id with no page changes nothing, not even the current page.
  if (!target) return;
  for (RGPage* page : pages_) {
    if (!page || page == target) continue;
    // Only a notes page that is shown is left, so its note is stored once.
    if (page->IsShown() && page->Id() == kNotesPage) page->LeavePage();
    // Leaving the printout puts the print button's caption back.
    if (page->IsShown() && page->Id() == kPrintPage) SetPrintCaption(QStringLiteral("Print"));
    page->ShowPage(false);
  }
  target->EnterPage(how);
  target->ShowPage(true);
  currentPage_ = pageId;
}

void RGCharacterMDIChild::CmMain() { SwitchTo(kMainPage, PageEntry::Command); }

void RGCharacterMDIChild::CmSkills() {
  SwitchTo(kSkillsPage, PageEntry::Command);
  // Repaints the window around the page as well.
  update();
}

void RGCharacterMDIChild::CmFeats() {
  // When Feats is already shown nothing happens, so EnterPage does not run again.
  if (RGPage* feats = Page(kFeatsPage); feats && feats->IsShown()) return;
  SwitchTo(kFeatsPage, PageEntry::Command);
}

void RGCharacterMDIChild::CmSpells() { SwitchTo(kSpellsPage, PageEntry::Command); }
void RGCharacterMDIChild::CmGear() { SwitchTo(kGearPage, PageEntry::Command); }
void RGCharacterMDIChild::CmMisc() { SwitchTo(kMiscPage, PageEntry::Command); }
void RGCharacterMDIChild::CmNotes() { SwitchTo(kNotesPage, PageEntry::Command); }

void RGCharacterMDIChild::CmNextPage() {
  int next = kMainPage;
  // The page after the current one, wrapping at the end: notes, at index 6, gives (7 % 7) = 0, the
  // main page. A current page outside the cycle, such as the printout, leaves next at the main
  // page.
  for (std::size_t i = 0; i < std::size(kPageCycle); ++i)
    if (kPageCycle[i] == currentPage_) next = kPageCycle[(i + 1) % std::size(kPageCycle)];
  // Back to the main page from the notes or the printout, the note is stored on the way.
  if (next == kMainPage)
    if (RGPage* notes = Page(kNotesPage)) notes->LeavePage();
  SwitchTo(next, PageEntry::Cycle);
  if (next == kMainPage) SetPrintCaption(QStringLiteral("Print"));
}

void RGCharacterMDIChild::CmPrintout() {
  RGPage* print = Page(kPrintPage);
  if (!print) return;
  // A second press while the printout is shown turns the sheet instead of switching.
  if (currentPage_ == kPrintPage) {
    print->TurnSheetPage();
    print->update();
    return;
  }
  SwitchTo(kPrintPage, PageEntry::Command);
  SetPrintCaption(QStringLiteral("Next Pg"));
}

// ---- What the pages call ----

void RGCharacterMDIChild::SelectClass(int classIndex) {
  RGCharMain* main = MainPage();
  // A negative index, or a window without a main page, changes nothing.
  if (classIndex < 0 || !main) return;
  ClassSelection selection;
  // A first level whose choices the user cancels is not taken: the class box goes back.
  if (!ChangeUnlessCancelled({[&] { selection = ::SelectClass(*character_, classIndex); }})) return;
  // An unchanged selection leaves the pages and the changed mark alone.
  if (!selection.changed) return;
  if (selection.firstLevel) main->ShowVitals();
  if (selection.rerollAbilities) main->CmReroll();
  // Every page hears of the class before the main page sets its class box.
  for (RGPage* page : pages_)
    if (page) page->CurrentClassChanged();
  main->SelectCurrentClass();
  changed_ = true;
  main->RefreshSaveAndLevelGrids();
}

bool RGCharacterMDIChild::ChangeUnlessCancelled(std::initializer_list<std::function<void()>> steps) {
  const bool changedBefore = changed_;
  // The free function decides whether the change stands; on a cancel this window restores only
  // what it holds, its changed mark and its main page.
  if (::ChangeUnlessCancelled(*character_, steps)) return true;
  changed_ = changedBefore;
  RefreshMainPage();
  return false;
}

void RGCharacterMDIChild::CmWeaponProficiency() { ::CmWeaponProficiency(*character_); }

void RGCharacterMDIChild::ChooseDomains() { ::ChooseDomains(*character_); }

void RGCharacterMDIChild::RefreshMainPage() {
  RGCharMain* main = MainPage();
  if (!main) return;
  main->ShowVitals();
  for (RGPage* page : pages_)
    if (page) page->CurrentClassChanged();
  // Every box a build may have set: race, class, alignment and gender.
  main->FillLists();
  main->StatsGrid->FillList();
  // Hit points are worked out again from the Constitution modifier, after the lists and the stats
  // grid are refilled.
  character_->HitPoints = character_->CalcHitPoints(character_->GetAbilityModifier(kConstitution, true));
  main->RefreshSaveAndLevelGrids();
}

// ---- Messages ----

LRESULT RGCharacterMDIChild::EvPagesChanged() {
  update();
  if (RGPage* current = Page(currentPage_)) current->update();
  for (RGPage* page : pages_)
    if (page) page->ConfigurationChanged(page->Id() == currentPage_);
  return 0;
}

// ---- Keys and context help ----

bool RGCharacterMDIChild::PreProcessKey(QKeyEvent& key, bool dryRun) {
  // Only F1 with no modifiers; F1 with a modifier goes on to the mnemonic lookup.
  if (key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier) {
    const int id = HelpIdOf(QApplication::focusWidget(), this);
    // False lets the key go on to its normal handling.
    if (id <= 0) return false;
    // A dry run reports that the key would be taken without acting on it.
    if (!dryRun) ShowHelpTopic(id);
    return true;
  }
  const int letter = controls::MnemonicKeyOf(key);
  if (!letter) return false;
  const char m = static_cast<char>(letter);
  // The shown page's own buttons come first, then the navigation buttons, where hidden or disabled
  // ones are passed over.
  RGPage* shown = Page(currentPage_);
  if (dryRun) {
    if (shown && controls::FindButtonByMnemonic(shown, m, true)) return true;
  } else if (shown && controls::ClickButtonByMnemonic(shown, m, true)) {
    return true;
  }
  for (controls::RGButton* button : buttons_)
    if (button->Mnemonic() == m && !button->isHidden() && button->isEnabled()) {
      if (!dryRun) button->Click();
      return true;
    }
  return false;
}

void RGCharacterMDIChild::CmContextHelp() {
  // The command toggles: a second call ends help mode.
  if (helpMode_) {
    EndHelpMode();
    return;
  }
  const QString cursorFile = QString::fromStdString((platform::CurrentFolder() / "helpcont.cur").string());
  const QPixmap picture(cursorFile);
  // Falls back to Qt's What's This cursor when the file can't be loaded.
  QApplication::setOverrideCursor(picture.isNull() ? QCursor(Qt::WhatsThisCursor) : QCursor(picture));
  // An application-wide filter, so a click on any child reaches eventFilter.
  qApp->installEventFilter(this);
  controls::SetHelpCursorShown(true);
  helpMode_ = true;
}

void RGCharacterMDIChild::EndHelpMode() {
  // Returning early keeps restoreOverrideCursor paired with the one setOverrideCursor.
  if (!helpMode_) return;
  helpMode_ = false;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  controls::SetHelpCursorShown(false);
}

bool RGCharacterMDIChild::eventFilter(QObject* watched, QEvent* event) {
  // Only mouse presses in help mode are looked at.
  if (!helpMode_ || event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // Clicks outside this window pass through and help mode stays on.
  if (!widget || (widget != this && !isAncestorOf(widget))) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // A right click ends help mode and still reaches the control.
  if (mouse->button() == Qt::RightButton) {
    EndHelpMode();
    return false;
  }
  if (mouse->button() != Qt::LeftButton) return false;
  const int id = HelpIdOf(widget, this);
  // A click with no help id passes through, and help mode stays on.
  if (id <= 0) return false;
  EndHelpMode();
  ShowHelpTopic(id);
  // Consumed, so the control clicked does not act.
  return true;
}

void RGCharacterMDIChild::closeEvent(QCloseEvent* event) {
  // CanClose may ask to save, and an ignored event keeps the window open.
  if (CanClose()) event->accept();
  else event->ignore();
}
