// Each test of the save file gets a folder of its own: the save module points there, with no settings
// source and no record loaded, before the test and again after it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "tests/game/test_support.h"

namespace mwtest {

class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mw::SaveLoad::SetDirectory(dir.path());
    mw::SaveLoad::SetSettingsSource(nullptr);
    mw::SaveLoad::data.reset();
    mw::Model::Init();
  }
  void TearDown() override {
    mw::SaveLoad::SetDirectory({});
    mw::SaveLoad::SetSettingsSource(nullptr);
    mw::SaveLoad::data.reset();
  }
  std::filesystem::path savePath() const { return dir.path() / "mirthwood102.dat"; }
  // The names in the save folder, sorted.
  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
};

}  // namespace mwtest
