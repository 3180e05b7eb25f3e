/*
 * Each test first runs the base setup, then reads default.vmc from the source data folder into
 * gConfigData, failing the test if that read fails; Tables() returns the loaded magic tables.
 */
#pragma once
// The shipped rules' magic item tables, read from data/default.vmc alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class ShippedMagicFixture : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  const RGMagicTables& Tables() const { return gConfigData->MagicTables; }
};
