// The levels of assets/levels.json, as the parameters of a test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/assets/data_node.h"

namespace clamber {

/// Reads them in an application of its own, which ends the game's: call it before Launch.
inline std::vector<std::string> ListedLevels() {
  const Application reader({});
  std::vector<std::string> files;
  for (const DataNode& file : DataNode::Load("levels.json")["levels"].Items()) {
    files.push_back(file.AsString());
  }
  return files;
}

/// "01-first-climb.tmx" gives "01_first_climb".
inline std::string LevelTestName(const testing::TestParamInfo<std::string>& level) {
  std::string name = level.param.substr(0, level.param.find('.'));
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

}  // namespace clamber
