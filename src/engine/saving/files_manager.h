// The save folder for callers that ask often: the disk is looked at only once a run.
#pragma once

#include <string>

#include "engine/saving/object_saver.h"
#include "platform/core/run.h"

namespace clamber {

class FilesManager {
 public:
  static const std::string& pathDirectory() { return PerRun<FilesManager>()._pathDirectory; }

 private:
  std::string _pathDirectory = ObjectSaver::GetSavingPathDirectory();
};

}  // namespace clamber
