/*
 * Exercises the automation script path from text to effect, then the command line that starts a
 * run. ParseScript turns text into commands or an error that names a line, and ScriptRunner
 * carries the commands out through AutomationHooks, the callbacks a host fills in. Parse tests
 * stop at the command list. Runner tests execute scripts against a live scene with a fixed step of
 * 1/60 s and read the exit code, the frame count and the out and err streams. A run gives 0 when
 * the script passes and 1 when a line fails or a stop is requested.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "common/SceneFixture.h"
#include "platform/app/CommandLine.h"
#include "platform/app/DisplayDensity.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/app/ScriptVerbs.h"
#include "platform/core/UiScale.h"
#include "platform/time/Time.h"

using namespace bl;
using namespace bl::app;

namespace {

TEST(ScriptParse, WordsQuotesAndComments) {
  const ParsedScript s = ParseScript(
      "# a comment\n"
      "\n"
      "expect text \"Canvas/TimeText\" \"1 : 29\"  # trailing comment\n"
      "tap OkButtonClicked\n"
      "expect text Label \"say \\\"hi\\\"\"\n");
  ASSERT_TRUE(s.error.empty()) << s.error;
  // Asserted, because the lines below index into commands and would read past its end if it came
  // up short.
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].line, 3);
  EXPECT_EQ(s.commands[0].args, (std::vector<std::string>{"text", "Canvas/TimeText", "1 : 29"}));
  EXPECT_EQ(s.commands[1].verb, "tap");
  EXPECT_EQ(s.commands[2].args[2], "say \"hi\"");
}

// A script line that must be refused, and a fragment its error has to contain. Matching a fragment
// lets several rows share one form hint, such as "frames N".
struct BadLine {
  const char* text;
  const char* reason;
};

class ScriptMalformed : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptMalformed, IsReportedWithItsLine) {
  const std::string text = std::string("frames 1\n") + GetParam().text + "\nframes 2\n";
  const ParsedScript s = ParseScript(text);
  EXPECT_TRUE(s.commands.empty() || !s.error.empty());
  EXPECT_EQ(s.error.rfind("line 2: ", 0), 0u) << s.error;
  EXPECT_NE(s.error.find(GetParam().reason), std::string::npos) << s.error;
}

// 4294967298 is 2^32 + 2, which wraps to 2 in 32 bits. 1e39 and 1e300 fit a double but exceed the
// largest float, about 3.4e38, so a check made on the double alone would let them through.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptMalformed,
    testing::Values(BadLine{"jump 3", "unknown command"}, BadLine{"frames", "frames N"},
                    BadLine{"frames -1", "frames N"}, BadLine{"frames 1.5", "frames N"},
                    BadLine{"seconds soon", "seconds S"}, BadLine{"key Escape hold", "key NAME"},
                    BadLine{"store set UserCash int 1.5", "store set"},
                    BadLine{"store get UserCash double", "store get"},
                    BadLine{"expect active Bus maybe", "expect active"},
                    BadLine{"expect colour Bus red", "unknown expectation"},
                    BadLine{"expect text \"unterminated", "unterminated quote"},
                    BadLine{"drag 0 10", "drag POINTER X Y"},
                    BadLine{"autopilot maybe", "autopilot on|off"},
                    // Read as 16 by the check and as 0 by the run, once.
                    BadLine{"frames 0x10", "frames N"},
                    // Beyond what a count holds: once accepted, then run without end.
                    BadLine{"frames 99999999999999999999", "frames N"},
                    BadLine{"tilt nan", "tilt X"}, BadLine{"expect", "expect scene|active|"},
                    BadLine{"store pop UserCash", "unknown store command \"pop\""},
                    BadLine{"print size Bus", "unknown value to print"},
                    // Once read with atoi and stored as 2.
                    BadLine{"store set SelectedBus int 4294967298", "store set"},
                    // No such pointer: once accepted and run.
                    BadLine{"press Button -1", "pointer -1 does not exist"},
                    BadLine{"release Button 11", "pointer 11 does not exist"},
                    BadLine{"drag -1 10 10", "pointer -1 does not exist"},
                    // Once turned into an infinite float and refused as "unknown axis".
                    BadLine{"axis Horizontal 1e300", "axis NAME VALUE"},
                    BadLine{"store set BusSpeed float -1e39", "store set"},
                    BadLine{"tilt 1e300", "tilt X"},
                    // Once run as 0 frames (a cast out of range).
                    BadLine{"seconds 1e300", "seconds S"},
                    BadLine{"seconds 1e30", "more frames than a count holds"},
                    // Names once found wrong only when the line ran, after the earlier ones.
                    BadLine{"key Escapee down", "unknown key \"Escapee\""},
                    BadLine{"axis Sideways 1", "unknown axis \"Sideways\""}));

// EF BB BF is the UTF-8 byte order mark. It stands in a literal of its own because a hex escape
// takes in as many hex digits as follow, and the f of "frames" would be read as part of the last
// byte.
TEST(ScriptParse, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  const ParsedScript s = ParseScript(
      "\xEF\xBB\xBF"
      "frames 3\nkey Return tap\n");
  ASSERT_TRUE(s.error.empty()) << s.error;
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].form->form, std::string("frames N"));
  EXPECT_EQ(s.commands[0].numbers[0], 3.0);
}

// Seconds are checked as a frame count while parsing, so the limit depends on the step. 3e7 s at
// 1/60 s is 1.8e9 frames, which fits a 32-bit int, but at 0.001 s it is 3e10 and is refused.
TEST(ScriptParse, TheRunsFrameLengthBoundsSeconds) {
  EXPECT_TRUE(ParseScript("seconds 3e7\n", 1.0f / 60.0f).error.empty());
  EXPECT_NE(ParseScript("seconds 3e7\n", 0.001f).error.find("line 1: more frames"),
            std::string::npos);
}

// Each row of the verb table is reached by a line written in its own form: no row hides
// behind another with the same name.
TEST(ScriptVerbTable, EveryFormParsesToItsOwnRow) {
  // Held by reference because the last check compares addresses; a copy of the row would not
  // match.
  for (const ScriptVerb& row : ScriptVerbs()) {
    std::istringstream form(row.form);
    std::string line, word;
    // Builds a sample line from the form, word by word: placeholders become values the parser
    // accepts, the first of several alternatives is taken, and other lower-case words stay as they
    // are. "drag POINTER X Y" becomes "drag 2 0.5 0.5", and "autopilot on|off" becomes "autopilot
    // on".
    while (form >> word) {
      // An optional word is written out too, without its brackets. This expects both brackets in
      // the same word.
      if (word.front() == '[') word = word.substr(1, word.size() - 2);
      if (word == "N" || word == "POINTER" || word == "WHOLE")
        word = "2";
      else if (word == "S" || word == "X" || word == "Y" || word == "VALUE" || word == "TOLERANCE")
        word = "0.5";
      else if (word.find('|') != std::string::npos)
        word = word.substr(0, word.find('|'));
      else if (word == "NAME" && line == "key")
        word = "Escape";
      else if (word == "NAME" && line == "axis")
        word = "Horizontal";
      else if (!std::islower(static_cast<unsigned char>(word.front())))
        word = "Word";
      // While the second word is handled, line holds just the verb. That is how NAME gets a real
      // key or axis name, which the parser checks, and plain "Word" elsewhere.
      line += (line.empty() ? "" : " ") + word;
    }
    const ParsedScript s = ParseScript(line);
    ASSERT_TRUE(s.error.empty()) << row.form << ": " << s.error;
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.commands[0].form, &row) << row.form << " is read as " << s.commands[0].form->form;
  }
}

// The streams and the frame count belong to the fixture, so they add up over several Run calls in
// one test. Checks after a second run therefore search err instead of comparing it whole.
class Runner : public test::SceneFixture {
 protected:
  std::ostringstream out, err;
  int frames = 0;
  // Fills in just the frame hook, which counts and then advances the engine. A command whose hook
  // is left empty can fail for that reason, as autopilot does below, so tests add the hooks they
  // need.
  AutomationHooks Hooks() {
    AutomationHooks h;
    h.frame = [this](float dt) {
      ++frames;
      Engine::Frame(dt);
    };
    return h;
  }
  // Takes the hooks by value, so a test can pass one set to several runs. The parse check is an
  // EXPECT because ASSERT macros need a function that returns void.
  int Run(const std::string& text, AutomationHooks h) {
    ParsedScript s = ParseScript(text);
    EXPECT_TRUE(s.error.empty()) << s.error;
    ScriptRunner r(std::move(h), 1.0f / 60.0f, out, err);
    return r.Run(s);
  }
};

TEST_F(Runner, FramesSecondsAndScene) {
  SceneManager::Register("Yard", [](Scene&) {
    GameObject::Create("Bus")->transform().setPosition({1, 2, 3.5f});
    return true;
  });
  EXPECT_EQ(Run("scene Yard\nexpect scene Yard\nframes 10\nseconds 1\nprint pos Bus\n"
                "print active Bus\n",
                Hooks()),
            0)
      << err.str();
  // One second at 1/60 s is 60 frames, and the scene change takes 2. The expect and print lines
  // add none.
  EXPECT_EQ(frames, 2 + 10 + 60);
  EXPECT_EQ(out.str(), "Bus = 1 2 3.5\nBus = true\n");
}

TEST_F(Runner, FailedExpectStopsWithLineAndFinding) {
  Load("Yard", [](Scene&) { GameObject::Create("Gate")->SetActive(false); });
  EXPECT_EQ(Run("frames 1\nexpect active Gate true\nframes 100\n", Hooks()), 1);
  EXPECT_EQ(frames, 1) << "nothing after the failing line runs";
  EXPECT_NE(err.str().find("script line 2: expect active Gate true"), std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("\"Gate\" is inactive"), std::string::npos) << err.str();
}

// A refused scene change leaves the current scene in place: Yard is still active after both
// failures.
TEST_F(Runner, UnknownSceneAndMissingObjectFail) {
  Load("Yard", [](Scene&) {});
  EXPECT_EQ(Run("scene Nowhere\n", Hooks()), 1);
  EXPECT_NE(err.str().find("unknown scene \"Nowhere\""), std::string::npos);
  EXPECT_EQ(Run("tap Ghost\n", Hooks()), 1);
  EXPECT_NE(err.str().find("no object \"Ghost\""), std::string::npos);
  EXPECT_EQ(SceneManager::activeSceneName(), "Yard");
}

TEST_F(Runner, TimescaleAndHookedCommands) {
  Load("Yard", [](Scene&) { GameObject::Create("Button"); });
  std::vector<std::string> calls;
  AutomationHooks h = Hooks();
  h.tap = [&](GameObject& o, std::string&) {
    calls.push_back("tap " + o.name());
    return true;
  };
  h.key = [&](const std::string& k, bool down, std::string&) {
    calls.push_back(k + (down ? " down" : " up"));
    return true;
  };
  // A hook refuses by returning false with its reason in why, which ends up in err.
  h.press = [&](GameObject&, int, std::string& why) {
    why = "\"Button\" is covered by \"Dialog\"";
    return false;
  };
  h.drag = [&](int p, glm::vec2 at, std::string&) {
    calls.push_back("drag " + std::to_string(p) + " " + std::to_string(at.x) + " " +
                    std::to_string(at.y));
    return true;
  };
  h.axis = [&](const std::string& a, float v, std::string&) {
    calls.push_back(a + " " + std::to_string(v));
    return true;
  };
  // 0.3f is not exactly 0.3, so the expectation below holds only if the comparison allows for
  // float rounding.
  Time::timeScale = 0.3f;
  EXPECT_EQ(Run("expect timescale 0.3\ntap Button\nkey Escape tap\ndrag +2 960 .5\n"
                "axis Vertical -25e-2\n",
                h),
            0)
      << err.str();
  // One key tap reaches the hook as two calls, down then up. A plus sign, a missing leading zero
  // and an exponent are accepted in numbers: -25e-2 is -0.25. std::to_string prints six decimals.
  EXPECT_EQ(calls, (std::vector<std::string>{"tap Button", "Escape down", "Escape up",
                                             "drag 2 960.000000 0.500000", "Vertical -0.250000"}));
  EXPECT_EQ(Run("press Button 1\n", h), 1);
  EXPECT_NE(err.str().find("covered by \"Dialog\""), std::string::npos);
  EXPECT_EQ(Run("autopilot on\n", h), 1);
  EXPECT_NE(err.str().find("not available"), std::string::npos);
}

// A signal or a closed window once left a script running to its end.
TEST_F(Runner, AStopRequestEndsTheRunAtTheNextFrame) {
  Load("Yard", [](Scene&) {});
  AutomationHooks h = Hooks();
  h.stopRequested = [this] { return frames >= 5; };
  EXPECT_EQ(Run("frames 2\nseconds 1000000\nframes 7\n", h), 1);
  EXPECT_EQ(frames, 5);
  EXPECT_NE(err.str().find("script line 2: seconds 1000000\n  stopped"), std::string::npos)
      << err.str();
}

// A headless run has no display to ask: --dpi is its density, else it has none (and the
// touch targets keep their drawn size).
TEST(CommandLineTest, DpiIsTheDensityOfAHeadlessRun) {
  ApplyDisplayDensity(ParseCommandLine({"--headless", "--dpi", "326"}).options, false);
  EXPECT_EQ(UiScale::displayDpi(), 326.0f);
  // This run has to clear the 326 left by the one before.
  ApplyDisplayDensity(ParseCommandLine({"--headless"}).options, false);
  EXPECT_EQ(UiScale::displayDpi(), 0.0f);
}

TEST(CommandLineTest, OptionsAndErrors) {
  auto r = ParseCommandLine({"--headless", "--scene", "Level1", "--frames", "30", "--dt", "0.02",
                             "--ads", "never", "--size", "640x360", "--safe-area", "100,0,80.5,40",
                             "--dpi", "326"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(*r.options.scene, "Level1");
  EXPECT_EQ(*r.options.frames, 30);
  EXPECT_FLOAT_EQ(r.options.dt, 0.02f);
  EXPECT_EQ(r.options.ads, "never");
  EXPECT_EQ(r.options.width, 640);
  EXPECT_EQ(r.options.safeArea, glm::vec4(100.0f, 0.0f, 80.5f, 40.0f));
  EXPECT_EQ(r.options.dpi, 326.0f);
  EXPECT_FALSE(ParseCommandLine({"--headless"}).options.dpi) << "the display's own density";
  // Pairs an argument list with a fragment of the error it must cause. The densities 0 and 9000
  // lie on either side of the accepted 50 to 1500.
  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"--frames"}, "needs a value"},
      {{"--frames", "ten"}, "whole number"},
      {{"--dt", "0"}, "frame length"},
      {{"--ads", "sometimes"}, "ready or never"},
      {{"--size", "big"}, "WIDTHxHEIGHT"},
      {{"--fly"}, "unknown option"},
      {{"--safe-area", "100,100,100"}, "four insets"},
      {{"--safe-area", "100,100,100,100,1"}, "four insets"},
      {{"--safe-area", "-5,0,0,0"}, "four insets"},
      {{"--safe-area", "10,x,0,0"}, "four insets"},
      {{"--dpi", "dense"}, "pixels per inch (50 to 1500)"},
      {{"--dpi", "0"}, "pixels per inch"},
      {{"--dpi", "9000"}, "pixels per inch"}};
  for (const auto& [args, reason] : bad) {
    const std::string e = ParseCommandLine(args).error;
    EXPECT_NE(e.find(reason), std::string::npos) << args[0] << ": " << e;
  }
}

}  // namespace
