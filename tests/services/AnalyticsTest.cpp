/*
 * Checks that progression events reach the chosen sink: a list in memory, or a file with one JSON
 * object per line in the data folder. Analytics is static, so its sink, folder and events outlast
 * a test, and the fixture resets them around each one. The file tests choose the sink and folder,
 * send events and then read the log back. The failure tests capture stderr instead, since a log
 * that can't be written must be reported without stopping the game.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

using namespace bl;
namespace fs = std::filesystem;

namespace {

int64_t NowMs() {
  using namespace std::chrono;
  // Uses the wall clock, so the result can be compared with the times in the log.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "busline-analytics-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a buffer it may change, and
    // it creates the folder as well.
    dir_ = mkdtemp(tmpl.data());
    Analytics::Clear();
  }
  void TearDown() override {
    // Leaves the file sink before the folder is deleted, so later events have no reason to go
    // there.
    Analytics::UseMemorySink();
    Analytics::Clear();
    Analytics::SetDataDir("");
    fs::remove_all(dir_);
  }
  // Returns an empty list if the log doesn't exist, because a stream that failed to open yields no
  // lines.
  std::vector<std::string> Lines() const {
    std::ifstream f(fs::path(dir_) / "analytics.jsonl");
    std::vector<std::string> out;
    for (std::string l; std::getline(f, l);) out.push_back(l);
    return out;
  }
  std::string dir_;
};

TEST_F(AnalyticsTest, TheMemorySinkKeepsEventsInOrder) {
  Analytics::UseMemorySink();
  EXPECT_FALSE(Analytics::IsInitialised());
  Analytics::Initialise();
  // Initialising a second time must do no harm.
  Analytics::Initialise();
  EXPECT_TRUE(Analytics::IsInitialised());
  Analytics::ProgressionEvent(ProgressionStatus::Start, "Career mode Level Start 4");
  Analytics::ProgressionEvent(ProgressionStatus::Fail, "Fail Career mode Level 4");
  Analytics::ProgressionEvent(ProgressionStatus::Complete, " Screen 3 Mode 2 Level Selection ");
  const auto& e = Analytics::Events();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].status, ProgressionStatus::Start);
  EXPECT_EQ(e[0].text, "Career mode Level Start 4");
  EXPECT_EQ(e[1].status, ProgressionStatus::Fail);
  EXPECT_EQ(e[2].status, ProgressionStatus::Complete);
  EXPECT_EQ(e[2].text, " Screen 3 Mode 2 Level Selection ");  // spaces kept
  EXPECT_TRUE(fs::is_empty(dir_));
  // Clear drops the initialised state as well as the events.
  Analytics::Clear();
  EXPECT_TRUE(Analytics::Events().empty());
  EXPECT_FALSE(Analytics::IsInitialised());
}

TEST_F(AnalyticsTest, EachEventIsOneValidJsonLine) {
  Analytics::UseFileSink();
  Analytics::SetDataDir(dir_);
  // The quote, backslash, newline and tab need escaping in JSON. A raw newline would also split
  // one event over two lines and break the count below.
  const std::vector<std::pair<ProgressionStatus, std::string>> events = {
      {ProgressionStatus::Start, "Screen 1 Main Menu "},
      {ProgressionStatus::Complete, "quote \" backslash \\ newline \n tab \t"},
      {ProgressionStatus::Fail, "K\xc3\xa4se \xe2\x82\xac"},
      {ProgressionStatus::Start, ""},
  };
  // The clock is read before and after the events, so each logged time must lie between the two
  // without an exact value being known.
  const int64_t before = NowMs();
  for (const auto& [status, text] : events) Analytics::ProgressionEvent(status, text);
  const int64_t after = NowMs();

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), events.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const auto j = nlohmann::json::parse(lines[i]);
    // Exactly three fields: t, status and text.
    EXPECT_EQ(j.size(), 3u);
    EXPECT_GE(j.at("t").get<int64_t>(), before);
    EXPECT_LE(j.at("t").get<int64_t>(), after);
    EXPECT_EQ(j.at("status").get<std::string>(), ToString(events[i].first));
    EXPECT_EQ(j.at("text").get<std::string>(), events[i].second);
  }
  // Looks at the raw line because the parsed object sorts its keys and no longer shows their
  // order. rfind from position 0 matches only at the start.
  EXPECT_EQ(lines[0].rfind("{\"t\":", 0), 0u) << "the time comes first";
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8IsStillWrittenAsJson) {
  Analytics::UseFileSink();
  Analytics::SetDataDir(dir_);
  Analytics::ProgressionEvent(ProgressionStatus::Start, "bad \xff\xfe byte");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  const auto j = nlohmann::json::parse(lines[0]);
  const std::string text = j.at("text");
  // Only the readable text on both sides is checked; what stands in for the bad bytes is left
  // open.
  EXPECT_EQ(text.rfind("bad ", 0), 0u);
  EXPECT_NE(text.find(" byte"), std::string::npos);
}

TEST_F(AnalyticsTest, AnUnwritableFileIsReportedOnceAndTheGameGoesOn) {
  Analytics::UseFileSink();
  // The log's path is a folder: it can never be opened for appending.
  fs::create_directory(fs::path(dir_) / "analytics.jsonl");
  Analytics::SetDataDir(dir_);
  ::testing::internal::CaptureStderr();
  Analytics::ProgressionEvent(ProgressionStatus::Start, "one");
  Analytics::ProgressionEvent(ProgressionStatus::Fail, "two");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("analytics"), std::string::npos) << err;
  EXPECT_NE(err.find("analytics.jsonl"), std::string::npos) << err;
  // Two events fail but there is one line of output, so the second failure stays silent.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(AnalyticsTest, AFullDiskIsReportedWithItsReason) {
  // /dev/full takes the buffered line and refuses it only when it is flushed at close.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Analytics::UseFileSink();
  // The link takes the log's name before the first event, so the log is opened through it.
  fs::create_symlink("/dev/full", fs::path(dir_) / "analytics.jsonl");
  Analytics::SetDataDir(dir_);
  ::testing::internal::CaptureStderr();
  Analytics::ProgressionEvent(ProgressionStatus::Start, "one");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(std::strerror(ENOSPC)), std::string::npos) << err;
  // The reason has to be taken while the error is still set; read too late, it could name no error
  // at all.
  EXPECT_EQ(err.find("Success"), std::string::npos) << err;
}

TEST_F(AnalyticsTest, WithoutADataFolderNothingIsWrittenAnywhere) {
  Analytics::UseFileSink();
  Analytics::SetDataDir("");
  const fs::path cwd = fs::current_path();
  // Working inside the temporary folder means a log written to a relative path would turn up in
  // dir_, where the last check looks.
  fs::current_path(dir_);
  ::testing::internal::CaptureStderr();
  Analytics::ProgressionEvent(ProgressionStatus::Start, "one");
  Analytics::ProgressionEvent(ProgressionStatus::Start, "two");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Goes back before the checks, so TearDown doesn't delete the folder the process is standing in
  // and later tests keep their working directory.
  fs::current_path(cwd);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
