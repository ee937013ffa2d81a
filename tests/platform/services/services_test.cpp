/*
 * Checks which addresses reach the system's opener and how metrics are written to the journal in
 * the data folder. Events go in through SendAppMetric, and the tests read the resulting files, not
 * the journal's state. Restart begins a new run on the same folder, which shows what outlasts a
 * run and gives a journal that was turned off a fresh try.
 */
#include "platform/core/services.h"

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "platform/services/app_metrics.h"
#include "platform/services/local/event_journal.h"
#include "platform/services/url_opener.h"
#include "support/app_test.h"
#include "support/logged.h"

namespace clamber {
namespace {

using ServicesTest = AppTest;

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
  for (const std::string_view url :
       {"", "example.com", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://",
        "http:///home", "https://a.com/two words", "https://a.com/\n", "https://a.com/`ls`"}) {
    EXPECT_THROW(OpenUrl(url), ArgumentError) << url;
  }
  OpenUrl("http://example.com");
  OpenUrl("https://example.com/a?b=c%20d&e#f");
  // Only the two accepted addresses are listed, so the refused ones were stopped before they
  // reached the opener.
  EXPECT_THAT(services.openedUrls,
              testing::ElementsAre("http://example.com", "https://example.com/a?b=c%20d&e#f"));
}

TEST_F(ServicesTest, TheJournalKeepsParametersInOrderAndOneEventALine) {
  // The names are out of alphabetical order, so sorting them would show. The line break in the
  // value has to be written as an escape, or one event would take two lines.
  SendAppMetric("first", {{"z", 1}, {"a", 0.5F}, {"m", "two\nlines"}});
  Restart();
  SendAppMetric("second", {});
  EXPECT_EQ(dataFolder.Read("analytics.jsonl"),
            R"({"sdk":"app-metrics","name":"first","params":{"z":1,"a":0.5,"m":"two\nlines"}})"
            "\n"
            R"({"sdk":"app-metrics","name":"second","params":{}})"
            "\n");
}

TEST_F(ServicesTest, TheJournalStaysWithinItsCapAndKeepsTheNewest) {
  // A tenth of the cap for each of 50 events makes about five times the cap in all, so old events
  // have to be dropped.
  const std::string padding(EventJournal::kMaxFileBytes / 10, '.');
  for (int i = 0; i < 50; ++i) SendAppMetric("event " + std::to_string(i), {{"padding", padding}});
  Services::Get<EventJournal>().Flush();

  std::uintmax_t bytes = 0;
  // The whole folder is summed, so events moved to another file would count towards the limit too.
  for (const auto& file : std::filesystem::directory_iterator(dataFolder.path())) {
    bytes += file.file_size();
  }
  EXPECT_LE(bytes, 2 * EventJournal::kMaxFileBytes);
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"), testing::HasSubstr("event 49"));
}

/// Only a file of its own is written, and nothing waits for a reader: whatever else is there turns
/// the journal off for the run, says so once, and is left as it is.
TEST_F(ServicesTest, AJournalThatCannotBeWrittenIsWarnedAboutOnceAndLeftAsItIs) {
  namespace fs = std::filesystem;
  const std::string journal = dataFolder.path() + "/analytics.jsonl";
  const std::string elsewhere = dataFolder.Write("elsewhere", "kept");
  const std::string pipe = dataFolder.path() + "/pipe";
  mkfifo(pipe.c_str(), 0600);
  const struct {
    const char* told;
    std::function<void()> lay;
  } cases[]{
      {": a folder is in its place", [&] { dataFolder.Write("analytics.jsonl/in the way", ""); }},
      {": a pipe is in its place", [&] { mkfifo(journal.c_str(), 0600); }},
      {": a link to a pipe is in its place", [&] { fs::create_symlink(pipe, journal); }},
      {": a link to a file is in its place", [&] { fs::create_symlink(elsewhere, journal); }},
      {": a link to a device is in its place", [&] { fs::create_symlink("/dev/null", journal); }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.told);
    // Removes a link itself and not what it points to, so the pipe and the other file last through
    // all the cases.
    fs::remove_all(journal);
    each.lay();
    // Looks at the link and not at its target, so a link swapped for a regular file would be
    // noticed.
    const fs::file_status laid = fs::symlink_status(journal);
    Restart();
    SendAppMetric("first", {});
    SendAppMetric("second", {});
    Services::Get<EventJournal>().Flush();
    // Two events were sent, and exactly one line may be logged for them.
    EXPECT_THAT(LoggedLines(), testing::ElementsAre(testing::HasSubstr(each.told)));
    EXPECT_EQ(fs::symlink_status(journal).type(), laid.type());
  }
  EXPECT_EQ(dataFolder.Read("elsewhere"), "kept");
}

}  // namespace
}  // namespace clamber
