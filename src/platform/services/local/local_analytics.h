// Back ends for the analytics, social and attribution services that write to the event journal.
#pragma once

namespace clamber {

/// Provides the EventJournal and the five services that write to it.
void ProvideLocalAnalytics();

}  // namespace clamber
