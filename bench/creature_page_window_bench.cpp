// The creature page of the creature information window on Qt's offscreen
// platform, on the shipped rules and creatures: Next, which writes the shown
// creature back, reads the next one, builds its character, refreshes the page
// and its tree branch and paints them. The baseline, measured in the same run,
// puts the same creature's texts into seven plain line edits and six plain
// lists and paints the same texts on a plain widget. "vs_plain" is the page's
// time over the baseline's. The move itself, which no window can skip (the
// shown creature written back into the document, the next one read and its
// character built once), is timed on a second copy of the creature file:
// "vs_plain_and_data" is the page's time over the baseline's and the move's.
// Target: under 16 ms (one frame). A hit die stepped with the page's arrows is
// timed the same way against the plain page.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <array>
#include <chrono>
#include <vector>

#include "bench/window_bench_program.h"
#include "campaign/node_kinds.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "creatures/creature.h"
#include "creatures/ui/creature_page.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "shell/mdi_client.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

using PageClock = std::chrono::steady_clock;

// The same texts drawn plainly where the page draws its labels.
class PlainCreaturePage : public QWidget {
 public:
  PlainCreaturePage() {
    for (auto& edit : edits) edit = new QLineEdit(this);
    for (auto& list : lists) {
      list = new QComboBox(this);
      list->addItems({QStringLiteral("None"), QStringLiteral("Standard"), QStringLiteral("Double")});
    }
    resize(565, 450);
  }
  void Show(const RGCreature& creature, const std::vector<controls::PageLabel>& shown) {
    const RGMonsterStats& s = *creature.stats;
    const std::array<std::string, 7> texts = {s.name,  creature.attackString, creature.fullAttackString, s.speed,
                                              creature.subType, s.faceReach, s.source};
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->setText(QString::fromStdString(texts[i]));
    const std::array<int, 6> picks = {s.size, s.creatureType, s.role, s.coinsFactor, s.goodsFactor, s.itemsFactor};
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setCurrentIndex(picks[i] % 3);
    labels = shown;
    repaint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const controls::PageLabel& label : labels) painter.drawText(label.x, label.y, label.text);
  }

 private:
  std::array<QLineEdit*, 7> edits{};
  std::array<QComboBox*, 6> lists{};
  std::vector<controls::PageLabel> labels;
};

RGCreaturePage* OpenCreaturePage(Program& program, benchmark::State& state) {
  program.vellumar->MainWindow()->Actions().Run(resources::CM_EDITCREATURES);
  QMdiSubWindow* sub = program.vellumar->Client()->activeSubWindow();
  auto* window = sub ? dynamic_cast<TCampaignMDIChild*>(sub->widget()) : nullptr;
  RGTreeItem* creatures = nullptr;
  if (window) {
    RGEditorTree& tree = window->Editor().Tree.Tree;
    for (RGTreeItem* item = tree.Root()->FirstChild(); item && !creatures; item = item->NextSibling())
      if (RGEditorTree::GetNodeKind(item) == NK_CREATURES) creatures = item;
    if (creatures) tree.Select(creatures);
  }
  QApplication::processEvents();
  auto* page = window ? dynamic_cast<RGCreaturePage*>(window->PageHost()->Page("CreaturePage")) : nullptr;
  if (!page || !page->Creature()) state.SkipWithError("no creature page");
  return page;
}

void BM_CreaturePageNext(benchmark::State& state) {
  Program& program = TheProgram();
  RGCreaturePage* page = OpenCreaturePage(program, state);
  if (!page) return;
  PlainCreaturePage plain;
  plain.show();
  RGXMLCreatures data(gConfigData ? gConfigData->CreatureFilePath : std::string());
  if (data.Open() != kXmlOpened || !data.SelectFirst(false) || !data.CurrentCreature()->BuildCharacter(true)) {
    state.SkipWithError("no second creature file");
    return;
  }
  double window = 0, baseline = 0, move = 0;
  std::string last;
  for (auto _ : state) {
    auto start = PageClock::now();
    page->CmNext();
    page->repaint();
    QApplication::processEvents();
    window += std::chrono::duration<double>(PageClock::now() - start).count();
    RGCreature& shown = *page->Creature();
    // At the end of the file Next stays on the last creature: start again from the first.
    if (shown.Name() == last) page->CmFirst();
    last = shown.Name();

    const std::vector<controls::PageLabel> labels = page->Labels();
    start = PageClock::now();
    plain.Show(shown, labels);
    baseline += std::chrono::duration<double>(PageClock::now() - start).count();

    start = PageClock::now();
    data.CurrentCreature()->changed = 1;
    data.CommitCurrent();
    if (!data.SelectNext(false)) data.SelectFirst(false);
    data.CurrentCreature()->BuildCharacter(true);
    move += std::chrono::duration<double>(PageClock::now() - start).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_per_next"] = 1000.0 * window / n;
  state.counters["plain_ms"] = 1000.0 * baseline / n;
  state.counters["vs_plain"] = baseline > 0 ? window / baseline : 0;
  state.counters["data_ms"] = 1000.0 * move / n;
  state.counters["vs_plain_and_data"] = baseline + move > 0 ? window / (baseline + move) : 0;
}
BENCHMARK(BM_CreaturePageNext)->Unit(benchmark::kMillisecond)->Iterations(200);

// A hit die added or taken away with the page's arrows: the creature's base
// attack, saves and hit points follow, its attack records and both attack lines
// follow the new base attack, and the page shows the lines and repaints. The
// baseline puts the same texts into the plain page and paints it.
void BM_CreaturePageHitDiceStep(benchmark::State& state) {
  Program& program = TheProgram();
  RGCreaturePage* page = OpenCreaturePage(program, state);
  if (!page) return;
  PlainCreaturePage plain;
  plain.show();
  double window = 0, baseline = 0;
  int step = 1;
  for (auto _ : state) {
    auto start = PageClock::now();
    if (!page->StepArrow(RGCreaturePage::kHitDiceArrows, step)) state.SkipWithError("no step");
    page->repaint();
    QApplication::processEvents();
    window += std::chrono::duration<double>(PageClock::now() - start).count();
    step = -step;

    const std::vector<controls::PageLabel> labels = page->Labels();
    start = PageClock::now();
    plain.Show(*page->Creature(), labels);
    baseline += std::chrono::duration<double>(PageClock::now() - start).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_per_step"] = 1000.0 * window / n;
  state.counters["plain_ms"] = 1000.0 * baseline / n;
  state.counters["vs_plain"] = baseline > 0 ? window / baseline : 0;
}
BENCHMARK(BM_CreaturePageHitDiceStep)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
