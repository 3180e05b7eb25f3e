// A full repaint of the map window (the whole picture drawn again, then shown
// zoomed) for a map of 1,000 lines (half of them rooms with floor tiles and
// numbers) and 1,000 things (half of them turned), at 100 % and 25 %, against
// drawing the same polygons and pictures with plain QPainter calls, measured
// in the same run; "vs_plain" is the ratio of the two.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/bench_end.h"
#include "dungeons/map_document.h"
#include "dungeons/ui/map_pictures.h"
#include "dungeons/ui/map_renderer.h"
#include "dungeons/ui/map_view.h"
#include "platform/folders.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 1000;
constexpr int kThings = 1000;

QApplication& BenchApp() {
  static int argc = 1;
  static char name[] = "bench_map_view";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: Qt's own globals go before static objects would.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

const fs::path& PictureFolder() {
  static const fs::path folder = [] {
    const fs::path& f = BenchFolder("map-view-bench");
    platform::SetProgramFolder(f);
    dungeons::WriteMissingMapPictures(f);
    return f;
  }();
  return folder;
}

// 500 box rooms in a grid over the page, 500 strokes of ten points between
// them, and 1,000 things on top, every second one turned.
void FillMap(TDrawDocument& doc) {
  gMapExtent = {0, 0, doc.pageWidth, doc.pageHeight};
  for (int i = 0; i < kLines / 2; ++i) {
    const int x = (i % 20) * 40 + 4, y = (i / 20) * 38 + 4;
    TLine room;
    room.points = {{x, y}, {x + 34, y}, {x + 34, y + 30}, {x, y + 30}, {x, y}};
    room.floor = i % 6;
    room.roomNumber = i + 1;
    room.UpdateRegion();
    doc.lines.push_back(std::make_unique<TLine>(room));
  }
  for (int i = 0; i < kLines / 2; ++i) {
    TLine stroke;
    const int x = (i * 37) % 780, y = (i * 53) % 930;
    for (int k = 0; k < 10; ++k) stroke.points.push_back({x + 3 * k, y + (k % 2) * 6});
    stroke.penSize = 1 + i % 3;
    stroke.UpdateBounds();
    doc.lines.push_back(std::make_unique<TLine>(stroke));
  }
  for (int i = 0; i < kThings; ++i) {
    TThing thing;
    thing.type = 1 + i % 12;
    thing.SetPosition((i * 29) % 790, (i * 71) % 935);
    if (i % 2) thing.angle = DegreesToAngle(90 * (1 + i % 3));
    thing.UpdateBounds();
    doc.things.push_back(std::make_unique<TThing>(thing));
  }
}

struct Scene {
  TDrawDocument doc;
  std::unique_ptr<dungeons::TDrawView> view;
  Scene() {
    BenchApp();
    FillMap(doc);
    view = std::make_unique<dungeons::TDrawView>(doc, nullptr, PictureFolder());
    view->resize(900, 1000);
    view->show();
    QApplication::processEvents();
  }
};

Scene& TheScene() {
  static Scene* scene = new Scene;
  return *scene;
}

// The same lines, rooms and pictures drawn plainly: polylines, rooms filled
// with their tile as a brush, the things' cells unturned, then the picture
// shown at the zoom on a window-sized image.
double PlainRepaintSeconds(TDrawDocument& doc, const dungeons::MapPictures& pictures, int zoom, QImage& picture,
                           QImage& window) {
  const auto start = std::chrono::steady_clock::now();
  {
    QPainter p(&picture);
    p.fillRect(picture.rect(), Qt::white);
    for (const auto& line : doc.lines) {
      QPolygon polygon;
      for (const TPoint& pt : line->points) polygon << QPoint(pt.x, pt.y);
      if (line->filled && line->floor >= 0) {
        p.setPen(Qt::black);
        p.setBrush(QBrush(pictures.floors[static_cast<std::size_t>(line->floor)]));
        p.drawPolygon(polygon);
        p.drawText(polygon.boundingRect(), Qt::AlignCenter, QString::number(line->roomNumber));
      } else {
        p.setPen(QPen(Qt::black, line->penSize));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(polygon);
      }
    }
    for (const auto& thing : doc.things)
      p.drawImage(QPoint(thing->position.x, thing->position.y), pictures.thingsKeyed,
                  QRect(20 * thing->type, 0, 20, 20));
  }
  {
    QPainter w(&window);
    w.fillRect(window.rect(), Qt::gray);
    w.drawImage(QRect(0, 0, picture.width() * zoom / 100, picture.height() * zoom / 100), picture);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_MapFullRepaint(benchmark::State& state) {
  const int zoom = static_cast<int>(state.range(0));
  Scene& scene = TheScene();
  scene.view->SetZoom(zoom);
  QApplication::processEvents();
  const dungeons::MapPictures pictures = dungeons::MapPictures::Load(PictureFolder());
  QImage picture(scene.doc.pageWidth, scene.doc.pageHeight, QImage::Format_RGB32);
  QImage window(scene.view->viewport()->size(), QImage::Format_RGB32);
  double mapSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.view->RepaintAll();
    scene.view->viewport()->repaint();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    mapSeconds += seconds;
    state.PauseTiming();
    plainSeconds += PlainRepaintSeconds(scene.doc, pictures, zoom, picture, window);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(picture.bits());
  state.counters["ms"] = 1000.0 * mapSeconds / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = 1000.0 * plainSeconds / static_cast<double>(state.iterations());
  state.counters["vs_plain"] = plainSeconds > 0 ? mapSeconds / plainSeconds : 0;
}
BENCHMARK(BM_MapFullRepaint)->Arg(100)->Arg(25)->UseManualTime()->Unit(benchmark::kMillisecond);

// A partial repaint after an edit: a 50 x 50 rectangle of the same map.
void BM_MapPartialRepaint(benchmark::State& state) {
  Scene& scene = TheScene();
  scene.view->SetZoom(100);
  scene.view->Picture();
  for (auto _ : state) {
    scene.view->RepaintRect({300, 300, 350, 350});
    scene.view->viewport()->repaint(QRect(300, 300, 52, 52));
  }
}
BENCHMARK(BM_MapPartialRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
