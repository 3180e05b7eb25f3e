// Placing sibling notes read from a file, each after a look-up of its parent by
// title, against building the same tree plainly by appending the same notes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/tagged_reader.h"
#include "rules/notes.h"
#include "xmldata/notes_xml.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// Top-level notes, every second one with a sub-note naming it as parent.
std::vector<RGDungeonNote> MakeNotes(int count) {
  std::vector<RGDungeonNote> notes;
  for (int i = 0; i < count; ++i) {
    RGDungeonNote note;
    note.Title = std::string("Note ").append(std::to_string(i));
    note.Text.assign(1, 'x');
    notes.push_back(note);
    if (i % 2 == 0) {
      RGDungeonNote sub;
      sub.Title = std::string("Sub ").append(note.Title);
      sub.Text.assign(1, 'y');
      sub.Parent = note.Title;
      notes.push_back(sub);
    }
  }
  return notes;
}

std::string TaggedText(const std::vector<RGDungeonNote>& notes) {
  std::string text;
  for (const RGDungeonNote& n : notes) {
    text.append("<note>\n").append(n.Title).append("\n").append(n.Text);
    text.append("\n<parent>\n").append(n.EffectiveParent()).append("\n<\\note>\n");
  }
  return text.append("<\\notes>\n");
}

std::string XmlText(const std::vector<RGDungeonNote>& notes) {
  std::string text = std::string("<vmxml:Config xmlns:vmxml=\"") + kSchemaNamespaceUri + "\"><vmxml:Notes>";
  for (const RGDungeonNote& n : notes) {
    text.append("<vmxml:Note Title=\"").append(n.Title).append("\"><vmxml:Body>").append(n.Text);
    text.append("</vmxml:Body><vmxml:Parent>").append(n.Parent).append("</vmxml:Parent></vmxml:Note>");
  }
  return text.append("</vmxml:Notes></vmxml:Config>");
}

// The baseline: the same notes appended where they belong, with no look-up.
void BM_BuildTreePlainly(benchmark::State& state) {
  const std::vector<RGDungeonNote> notes = MakeNotes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RGDungeonNotes tree;
    for (const RGDungeonNote& n : notes) {
      // A copy names its own title as parent when it has none.
      if (n.EffectiveParent() == n.Title)
        tree.Notes.push_back(n);
      else
        tree.Notes.back().ChildNotes().Notes.push_back(n);
    }
    benchmark::DoNotOptimize(tree.Notes.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(notes.size()));
}

void BM_PlaceTaggedTextNotes(benchmark::State& state) {
  const std::string text = TaggedText(MakeNotes(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    platform::TaggedReader in(text);
    RGDungeonNotes tree;
    tree.ReadText(in);
    benchmark::DoNotOptimize(tree.Notes.data());
  }
}

void BM_PlaceXmlNotes(benchmark::State& state) {
  XmlDocPtr doc = ParseXmlMemory(XmlText(MakeNotes(static_cast<int>(state.range(0))))).doc;
  xmlNode* notesElement = xmlDocGetRootElement(doc.get())->children;
  xmlNs* ns = FindSchemaNamespace(doc.get());
  for (auto _ : state) {
    RGDungeonNotes tree;
    ReadNotes(doc.get(), tree, ns, notesElement);
    benchmark::DoNotOptimize(tree.Notes.data());
  }
}

BENCHMARK(BM_BuildTreePlainly)->Arg(2000)->Arg(20000)->Arg(60000);
BENCHMARK(BM_PlaceTaggedTextNotes)->Arg(2000)->Arg(20000)->Arg(60000);
BENCHMARK(BM_PlaceXmlNotes)->Arg(2000)->Arg(20000)->Arg(60000);

}  // namespace
