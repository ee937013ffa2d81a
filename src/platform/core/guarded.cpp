/*
 * Logs a caught exception as an error, under "callback" when no object is given.
 */
#include "platform/core/guarded.h"

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace clamber {

void ReportException(const Object* source, const std::exception& error) {
  Log::Error("{}: {}", source != nullptr ? source->Describe() : "callback", error.what());
}

}  // namespace clamber
