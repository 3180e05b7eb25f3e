// The material page of the treasure configuration.
#include "editors/ui/material_edit.h"

#include <QLineEdit>

#include "controls/data_edit.h"
#include "rules/materials.h"
#include "tests/campaign_ui/window_fixture.h"

namespace {

class MaterialEditTest : public CampaignWindowTest {
 protected:
  // Two materials, Adamantine at 0 and Mithral at 1, added after the base fixture's setup.
  void SetUp() override {
    CampaignWindowTest::SetUp();
    for (const char* name : {"Adamantine", "Mithral"}) {
      RGMaterial material;
      material.SetName(name);
      gConfigData->Materials.Add(material);
    }
  }
  RGMaterialEdit& Page(const std::string& label) {
    EXPECT_TRUE(Click(label));
    // The host returns the page by its id; the cast gives null when it is not a material page.
    auto* page = dynamic_cast<RGMaterialEdit*>(window->PageHost()->Page("MaterialEdit"));
    EXPECT_NE(page, nullptr);
    return *page;
  }
};

TEST_F(MaterialEditTest, TheNameCountsOnceTheFieldIsLeft) {
  Open(4);
  RGMaterialEdit& page = Page("Mithral");
  EXPECT_EQ(page.BoundMaterial(), gConfigData->Materials.At(1));
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Mithral"));
  QLineEdit* field = page.NameEdit()->Field();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("Star Silver"));
  // The typed name stays in the field; focus moving to the tree stores it, renames the tree item
  // and sets Changed.
  EXPECT_EQ(gConfigData->Materials.At(1)->GetName(), "Mithral");
  window->Tree()->setFocus();
  EXPECT_EQ(gConfigData->Materials.At(1)->GetName(), "Star Silver");
  EXPECT_NE(Item("Star Silver"), nullptr);
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(MaterialEditTest, SelectingAnotherMaterialChangesNothing) {
  Open(4);
  RGMaterialEdit& page = Page("Mithral");
  Page("Adamantine");
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Adamantine"));
  // Switching pages rebinds the page to Adamantine and marks nothing changed.
  EXPECT_FALSE(gConfigData->Changed);
  // Null keeps what the page shows.
  page.SetMaterial(nullptr);
  EXPECT_EQ(page.BoundMaterial(), gConfigData->Materials.At(0));
  // The page follows its material when the list grows.
  for (int i = 0; i < 30; ++i) gConfigData->Materials.Add(RGMaterial());
  // After thirty more materials the page's binding still equals the first material.
  EXPECT_EQ(page.BoundMaterial(), gConfigData->Materials.At(0));
}

}  // namespace
