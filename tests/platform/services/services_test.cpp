#include <filesystem>

#include "platform/services/app_metrics.h"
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
  EXPECT_THAT(services.openedUrls,
              testing::ElementsAre("http://example.com", "https://example.com/a?b=c%20d&e#f"));
}

TEST_F(ServicesTest, TheJournalKeepsParametersInOrderAndOneEventALine) {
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
  const std::string padding(EventJournal::kMaxFileBytes / 10, '.');
  for (int i = 0; i < 50; ++i) SendAppMetric("event " + std::to_string(i), {{"padding", padding}});

  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(dataFolder.path())) {
    bytes += file.file_size();
  }
  EXPECT_LE(bytes, 2 * EventJournal::kMaxFileBytes);
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"), testing::HasSubstr("event 49"));
}

TEST_F(ServicesTest, AJournalThatCannotBeWrittenIsWarnedAboutOnce) {
  dataFolder.Write("analytics.jsonl/in the way", "");
  SendAppMetric("first", {});
  SendAppMetric("second", {});
  EXPECT_THAT(LoggedLines(), testing::ElementsAre(testing::HasSubstr("analytics.jsonl")));
}

}  // namespace
}  // namespace clamber
