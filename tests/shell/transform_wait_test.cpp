// A stylesheet that never ends is stopped at its time limit, and the program's
// window goes on handling its events while the transform runs.
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "shell/app_ui_services.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/transform_watch.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_namespace.h"

namespace {

TEST_F(ShellTest, ARunawayStylesheetStopsWhileTheWindowGoesOn) {
  Start(true);
  platform::InstallUi(&app->Ui());
  std::ofstream(TempPath("Hero.xml")) << "<vmxml:Character-File xmlns:vmxml=\"" << kSchemaNamespaceUri
                                      << "\"><vmxml:Character Name=\"Aldo\"/></vmxml:Character-File>";
  // A template that calls itself twice at each of 60 levels.
  std::ofstream(TempPath("Twice.xsl"))
      << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
         "<xsl:template match=\"/\"><r><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"60\"/>"
         "</xsl:call-template></r></xsl:template><xsl:template name=\"t\"><xsl:param name=\"n\"/>"
         "<xsl:if test=\"$n &gt; 0\"><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/>"
         "</xsl:call-template><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/>"
         "</xsl:call-template></xsl:if></xsl:template></xsl:stylesheet>";
  ASSERT_EQ(gXmlConfig.LoadAndClassify(TempPath("Hero.xml").string()), kXmlCharacter);

  TransformLimits& limits = CurrentTransformLimits();
  const TransformLimits saved = limits;
  limits.time = std::chrono::milliseconds(400);
  int ticks = 0;
  QTimer clock;
  QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
  clock.start(5);
  EXPECT_FALSE(gXmlConfig.TransformToFile(TempPath("Twice.xsl").string(), TempPath("Out.html").string()));
  clock.stop();
  limits = saved;
  platform::InstallUi(&ui);
  EXPECT_EQ(gXmlConfig.LastTransformStop(), TransformStop::Time);
  EXPECT_GT(ticks, 0);  // the event loop ran during the transform
  EXPECT_FALSE(std::filesystem::exists(TempPath("Out.html")));
}

}  // namespace
