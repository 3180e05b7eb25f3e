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
    note.Title = "Note " + std::to_string(i);
    note.Text = "x";
    notes.push_back(note);
    if (i % 2 == 0) {
      RGDungeonNote sub;
      sub.Title = "Sub " + note.Title;
      sub.Text = "y";
      sub.Parent = note.Title;
      notes.push_back(sub);
    }
  }
  return notes;
}

std::string TaggedText(const std::vector<RGDungeonNote>& notes) {
  std::string text;
  for (const RGDungeonNote& n : notes)
    text += "<note>\n" + n.Title + "\n" + n.Text + "\n<parent>\n" + n.EffectiveParent() + "\n<\\note>\n";
  return text + "<\\notes>\n";
}

std::string XmlText(const std::vector<RGDungeonNote>& notes) {
  std::string text = std::string("<vmxml:Config xmlns:vmxml=\"") + kSchemaNamespaceUri + "\"><vmxml:Notes>";
  for (const RGDungeonNote& n : notes)
    text += "<vmxml:Note Title=\"" + n.Title + "\"><vmxml:Body>" + n.Text + "</vmxml:Body><vmxml:Parent>" +
            n.Parent + "</vmxml:Parent></vmxml:Note>";
  return text + "</vmxml:Notes></vmxml:Config>";
}

// The baseline: the same notes appended where they belong, with no look-up.
void BM_BuildTreePlainly(benchmark::State& state) {
  const std::vector<RGDungeonNote> notes = MakeNotes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RGDungeonNotes tree;
    for (const RGDungeonNote& n : notes) {
      if (n.Parent == "None")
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

BENCHMARK(BM_BuildTreePlainly)->Arg(2000)->Arg(20000);
BENCHMARK(BM_PlaceTaggedTextNotes)->Arg(2000)->Arg(20000);
BENCHMARK(BM_PlaceXmlNotes)->Arg(2000)->Arg(20000);

}  // namespace
