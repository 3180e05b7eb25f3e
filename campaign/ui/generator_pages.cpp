/*
 * Registers the generator record pages with a page host: the weather page through its own
 * function, then the demographics and population pages by name, each with a factory creating it in
 * the pane and a binder showing the first page argument.
 */
#include "campaign/ui/generator_pages.h"

#include "campaign/ui/demographics_edit.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/population_edit.h"
#include "campaign/ui/weather_edit.h"
#include "generators/communities.h"
#include "generators/demographics.h"

void RegisterGeneratorPages(RGPageHost& host) {
  RegisterWeatherPage(host);
  host.Register<RGDemographicsEdit>(
      "DemographicsEdit", [](QWidget* pane) { return new RGDemographicsEdit(pane, -1); },
      [](RGDemographicsEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGDemographics>(0)); });
  host.Register<RGPopulationEdit>(
      "PopulationEdit", [](QWidget* pane) { return new RGPopulationEdit(pane, -1); },
      [](RGPopulationEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGPopulation>(0)); });
}
