/*
 * Registers the table, table group and chart pages with a page host, each under its own name, with
 * a builder that makes the page in a given pane and a loader that hands it its object.
 */
#include "editors/ui/table_pages.h"

#include "campaign/ui/page_host.h"
#include "editors/ui/chart_page.h"
#include "editors/ui/table_group_page.h"
#include "editors/ui/table_page.h"
#include "generators/charts.h"
#include "generators/random_tables.h"

void RegisterTablePages(RGPageHost& host) {
  // The loader reads argument 0 as the page's object type and passes it to the page's setter.
  host.Register<RGTablePage>(
      "TablePage", [](QWidget* pane) { return new RGTablePage(pane, RGTablePage::kPageId); },
      [](RGTablePage& page, const PageArgs& args) { page.SetTable(args.Object<RGTableClass>(0)); });
  host.Register<RGTableGroupPage>(
      "TableGroupPage", [](QWidget* pane) { return new RGTableGroupPage(pane, RGTableGroupPage::kPageId); },
      [](RGTableGroupPage& page, const PageArgs& args) { page.SetGroup(args.Object<RGTableGroup>(0)); });
  host.Register<RGChartPage>(
      "ChartPage", [](QWidget* pane) { return new RGChartPage(pane, RGChartPage::kPageId); },
      [](RGChartPage& page, const PageArgs& args) { page.SetChart(args.Object<RGChart>(0)); });
}
