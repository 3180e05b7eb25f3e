// The printout page of the character window: the sheet shown page by page in a
// scrolling view, printed to a PDF through File > Print and previewed through the
// tool bar's Print Preview, as a user reaches them, for a fighter made through
// the rules model on the shipped rules.
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "charwindow/printout_page.h"
#include "controls/data_edit.h"
#include "shell/print_window.h"
#include "tests/charwindow/character_window_fixture.h"

namespace fs = std::filesystem;
using namespace charwindow;

namespace {

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool HavePopplerTools() {
  return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0;
}

class PrintoutPageTest : public CharacterWindowTest {
 protected:
  // A human fighter 1 with Str 16, Dex 13, Con 14, Int 10, Wis 12, Cha 8 and a
  // longsword in the main hand, made through the rules model and opened in a window.
  RGCharacterMDIChild* OpenFighterOne(const std::string& name) {
    std::unique_ptr<character> made = MakeFighter(name, {});
    character& c = *made;
    c.ItemsCarried.AddObjectByName("Longsword", false, true, c.Size, 1);
    c.ItemsCarried.SetEquipState(c.ItemsCarried.Count() - 1, kEquipMainHand);
    Client().OpenCharacter(std::move(made), "");
    Settle();
    return ActiveWindow();
  }
  static RGCharPrint* PrintoutOf(RGCharacterMDIChild* window) {
    return dynamic_cast<RGCharPrint*>(window->Page(kPrintPage));
  }
  // The sheet page the printout shows, counted from 1, once the page has painted.
  static int ShownSheetPage(RGCharPrint* page) {
    page->SheetView()->repaint();
    return page->Sheet().SheetPage + 1;
  }
};

TEST_F(PrintoutPageTest, SelectingAndSteppingTheSheetAndScrollingWithoutRedrawing) {
  StartShown();
  RGCharacterMDIChild* window = OpenFighterOne("Brannoc Hale");
  ASSERT_NE(window, nullptr);
  RGCharPrint* page = PrintoutOf(window);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowTitle(), QStringLiteral("Character Printout"));
  QMdiSubWindow* sub = Client().activeSubWindow();
  sub->showNormal();
  sub->resize(700, 500);
  Settle();

  platform::qt::RouteCommand(window, CM_PRINTOUTPAGE);
  controls::RGButton* print = window->Button(resources::CM_EXPORTSHEET);
  EXPECT_EQ(window->CurrentPage(), kPrintPage);
  EXPECT_EQ(print->text(), QStringLiteral("Next Pg"));
  EXPECT_EQ(page->CountSheetPages(false), 3);  // no spells: three sheet pages
  EXPECT_EQ(ShownSheetPage(page), 1);
  const QImage first = page->SheetImage();
  EXPECT_EQ(first.size(), QSize(900, 1000));

  // The print button turns the pages: 1, 2, 3 and back to 1; each page is new.
  std::vector<int> shown;
  std::vector<QImage> images{first};
  for (int i = 0; i < 3; ++i) {
    print->click();
    shown.push_back(ShownSheetPage(page));
    images.push_back(page->SheetImage());
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 1}));
  EXPECT_NE(images[1], images[0]);
  EXPECT_NE(images[2], images[1]);
  EXPECT_EQ(images[3], images[0]);

  // Scrolling and uncovering copy the image: no sheet page is drawn again.
  const int drawings = page->ScreenDrawings();
  QScrollBar* vertical = page->Scroller()->verticalScrollBar();
  EXPECT_GT(vertical->maximum(), 0);
  EXPECT_EQ(page->LastScrollRange(), 1000 - page->height());
  vertical->setValue(vertical->maximum());
  page->Scroller()->horizontalScrollBar()->setValue(50);
  page->SheetView()->repaint();
  window->repaint();
  EXPECT_EQ(page->ScreenDrawings(), drawings);

  // A page larger than a sheet page leaves nothing to scroll.
  sub->resize(1200, 1150);
  Settle();
  EXPECT_LT(page->LastScrollRange(), 0);
  EXPECT_EQ(page->Scroller()->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(page->Scroller()->horizontalScrollBar()->maximum(), 0);

  // Leaving the page gives the button its name back.
  window->Button(CM_MAINPAGE)->click();
  EXPECT_EQ(print->text(), QStringLiteral("Print"));
}

TEST_F(PrintoutPageTest, APrintedPageIsTheShownPageAndAMissingFromPagePrintsTheFirst) {
  StartShown();
  RGCharacterMDIChild* window = OpenFighterOne("Brannoc Hale");
  RGCharPrint* page = PrintoutOf(window);
  platform::qt::RouteCommand(window, CM_PRINTOUTPAGE);
  window->Button(resources::CM_EXPORTSHEET)->click();
  ASSERT_EQ(ShownSheetPage(page), 2);
  const QImage second = page->SheetImage();

  auto printed = [page](int fromPage) {
    QImage paper(900, 1000, QImage::Format_RGB32);
    paper.fill(Qt::black);
    QPainter painter(&paper);
    page->PaintPrintPage(painter, paper.rect(), fromPage);
    return paper;
  };
  EXPECT_EQ(printed(2), second);
  EXPECT_EQ(page->Sheet().SheetPage, 1);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Character 'Brannoc Hale'"));
  // The printed page is no longer the screen's: the next paint draws the sheet anew.
  EXPECT_FALSE(page->Sheet().BitmapValid);
  const QImage first = printed(-1);
  EXPECT_EQ(page->Sheet().SheetPage, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(printed(1), first);
}

TEST_F(PrintoutPageTest, PrintingWritesEverySheetPageToThePdfAndNeedsAClass) {
  StartShown();
  // A character without a class prints nothing and asks nothing.
  RGCharacterMDIChild* classless = NewWindow();
  ASSERT_NE(classless, nullptr);
  ui.Reset();
  ui.printAnswers = {TempPath("none.pdf").string()};
  Run(resources::CM_FILEPRINT);
  Run(resources::CM_FILEPRINTPREVIEW);
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_EQ(classless->CurrentPage(), kMainPage);
  EXPECT_FALSE(fs::exists(TempPath("none.pdf")));

  RGCharacterMDIChild* window = OpenFighterOne("Brannoc Hale");
  RGCharPrint* page = PrintoutOf(window);
  // A name typed on the main page is the name the sheet prints.
  QLineEdit* name = window->MainPage()->NameEdit->Field();
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Brannoc Vale");
  Settle();
  ui.Reset();
  ui.printAnswers = {TempPath("sheet.pdf").string()};
  // File > Print from the main page: the printout page comes up first.
  EXPECT_TRUE(platform::qt::RouteEnabler(app->MainWindow(), resources::CM_FILEPRINT).enabled);
  Run(resources::CM_FILEPRINT);
  EXPECT_EQ(window->CurrentPage(), kPrintPage);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Prepared to print.");
  EXPECT_EQ(boxes[0].caption, "");
  EXPECT_EQ(ui.CallsOf("PrintDialog").size(), 1u);
  EXPECT_EQ(app->PrintCount(), 0);
  ASSERT_TRUE(fs::exists(TempPath("sheet.pdf")));
  // The print job is named after the window's caption; printing gives the window its printing caption.
  EXPECT_EQ(app->Printer().docName(), QStringLiteral("Brannoc Vale"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Character 'Brannoc Vale'"));
  // Printing leaves the last printed page as the page shown.
  EXPECT_EQ(page->Sheet().SheetPage, 2);

  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils are not installed";
  const std::string pdf = TempPath("sheet.pdf").string();
  ASSERT_EQ(std::system(("pdfinfo '" + pdf + "' > '" + TempPath("info.txt").string() + "'").c_str()), 0);
  const std::string info = ReadWhole(TempPath("info.txt"));
  const std::size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_EQ(std::atoi(info.c_str() + pages + 6), page->CountSheetPages(false)) << info;
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + TempPath("sheet.txt").string() + "'").c_str()), 0);
  const std::string text = ReadWhole(TempPath("sheet.txt"));
  EXPECT_NE(text.find("Brannoc Vale"), std::string::npos);
  EXPECT_NE(text.find("SKILL NAME"), std::string::npos);
  // The longsword's row, above its line in the gear list: base attack +1 and
  // Strength +3 to hit, 1d8 and Strength to damage, threat 19-20 doubled.
  std::istringstream lines(text);
  std::string line, row;
  while (row.empty() && std::getline(lines, line))
    if (line.find("Longsword") != std::string::npos) row = line;
  ASSERT_FALSE(row.empty()) << text;
  for (const char* part : {"+4", "1d8+3", "19-20(x2)"}) EXPECT_NE(row.find(part), std::string::npos) << part << " in " << row;
}

TEST_F(PrintoutPageTest, PreviewShowsEverySheetPageInPlaceOfTheMainWindow) {
  StartShown();
  RGCharacterMDIChild* window = OpenFighterOne("Brannoc Hale");
  TApxPreviewWin* shown = nullptr;
  int previewPages = 0;
  QTimer::singleShot(0, [&] {
    shown = app->MainWindow()->findChild<TApxPreviewWin*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(app->MainWindow()->isVisible());
    EXPECT_EQ(app->PrintCount(), 1);
    shown->Preview()->updatePreview();
    previewPages = shown->Preview()->pageCount();
    platform::qt::CommandEnabler next;
    next.id = CM_PREVIEWNEXT;
    shown->Responses().RunEnabler(next);
    EXPECT_TRUE(next.enabled);
    shown->Responses().RunCommand(CM_PREVIEWDONE);
  });
  Run(resources::CM_FILEPRINTPREVIEW);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(previewPages, 3);
  EXPECT_EQ(window->CurrentPage(), kPrintPage);
  EXPECT_TRUE(app->MainWindow()->isVisible());
  EXPECT_TRUE(app->MainWindow()->isMaximized());
  EXPECT_EQ(app->PrintCount(), 0);
}

}  // namespace
