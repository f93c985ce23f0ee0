/*
 * Checks which links StoreLinks opens, what it writes to stderr when it refuses one, and that the
 * links it builds from the app id and publisher pass its own rule. The fixture turns link
 * capturing on, and the tests read the opened links back from CapturedLinks. That list is static,
 * so it is cleared around each test and again before each case of the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/StoreLinks.h"

using namespace bl;

namespace {

// Turns each % and its two hex digits into one byte: "%20" gives 32, a space. The loop's own step
// passes the %, and i += 2 passes the digits. A % with fewer than two characters after it is
// copied as it stands; std::stoi throws if the first one is no hex digit.
std::string PercentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

class StoreLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreLinks::CaptureLinks(true);
    StoreLinks::ClearCaptured();
  }
  void TearDown() override { StoreLinks::ClearCaptured(); }
};

TEST_F(StoreLinksTest, OnlyWebAndStoreLinksAreOpened) {
  struct Case {
    std::string link;
    bool opened;
  };
  // In the row with \0 the length 22 counts 20 characters up to the slash, the zero byte and the
  // x; without it the string would end at the slash.
  const std::vector<Case> cases = {
      {"https://example.com/busline", true},
      {"http://example.com", true},
      {"market://details?id=com.busline.game", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"market://search?q=pub:Busline%20Studio", true},
      {"", false},
      {"https://", false},
      {"market:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"ftp://example.com", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/" + std::string(3000, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    StoreLinks::ClearCaptured();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StoreLinks::OpenURL(c.link), c.opened);
    // Capturing ends before IsAllowed runs, so err holds only what OpenURL wrote.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(StoreLinks::IsAllowed(c.link), c.opened);
    if (c.opened) {
      EXPECT_EQ(StoreLinks::CapturedLinks(), std::vector<std::string>{c.link});
      EXPECT_EQ(err, "");
    } else {
      EXPECT_TRUE(StoreLinks::CapturedLinks().empty());
      EXPECT_NE(err.find("not opening"), std::string::npos) << err;
      // A refused link echoed with its raw newline would make this count 2.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line even for a newline";
    }
  }
}

TEST_F(StoreLinksTest, TheStoreLinksComeFromTheBuildSettings) {
  EXPECT_FALSE(StoreLinks::AppId().empty());
  EXPECT_FALSE(StoreLinks::Publisher().empty());
  EXPECT_EQ(StoreLinks::RateLink(), "market://details?id=" + StoreLinks::AppId());
  const std::string more = StoreLinks::MoreAppsLink();
  const std::string prefix = "market://search?q=pub:";
  // rfind from position 0 can match only at the start, and the substr below relies on the prefix
  // being there.
  ASSERT_EQ(more.rfind(prefix, 0), 0u) << more;
  // The publisher's name is sent encoded: a space would make the link unopenable.
  EXPECT_EQ(PercentDecode(more.substr(prefix.size())), StoreLinks::Publisher());
  for (const std::string& link : {StoreLinks::RateLink(), more}) {
    EXPECT_TRUE(StoreLinks::OpenURL(link)) << link;
  }
  EXPECT_EQ(StoreLinks::CapturedLinks().size(), 2u);
}

}  // namespace
