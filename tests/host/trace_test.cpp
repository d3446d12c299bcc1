/*
 * Checks how the host reports a run, either as one JSON object per line or as text for a reader,
 * chosen by the flag given to host::Trace. Engine records reach the output through flush(), which
 * remembers how far it has printed, while input(), error(), end() and dump() write a line of their
 * own at once. The lines take their time and frame from the engine, which the fixture's harness
 * drives. Output is mostly compared as exact text, so the order of the fields and the column
 * widths are part of what is fixed here.
 */
#include "host/trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/label.h"
#include "tests/host/json_check.h"

namespace {

using host_test::JsonCheck;

TEST(Json, EscapesStrings) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain.png", R"("plain.png")"},
      {"", R"("")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"line\nnext\ttab\rcr\b\f", R"("line\nnext\ttab\rcr\b\f")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
      {"bad \xff byte", R"("bad \ufffd byte")"},
      {"cut \xc3", R"("cut \ufffd")"},
      {"overlong \xc0\xaf", R"("overlong \ufffd\ufffd")"},
      {"surrogate \xed\xa0\x80", R"("surrogate \ufffd\ufffd\ufffd")"},
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(host::json_string(text), json);
    // A second check by the JSON grammar, which would also catch a mistake in the expected text.
    EXPECT_TRUE(JsonCheck::valid(host::json_string(text))) << json;
  }
}

TEST(Json, NumbersAreShortestAndFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(host::json_number(1.0), "1");
  // The float has to be printed as a float. Widened to double first, 0.6f would need many more
  // digits, beginning 0.60000002.
  EXPECT_EQ(host::json_number(0.6f), "0.6");
  EXPECT_EQ(host::json_number(-2.5f), "-2.5");
  EXPECT_EQ(host::json_number(118.200226f), "118.200226");
  // JSON has no spelling for NaN or infinity, so null takes their place and the line stays valid.
  EXPECT_EQ(host::json_number(std::nan("")), "null");
  EXPECT_EQ(host::json_number(-inf), "null");
  EXPECT_EQ(host::json_number(static_cast<float>(inf)), "null");
  // Just validity is asked of very large and very small numbers; the way their exponent is written
  // is left open.
  EXPECT_TRUE(JsonCheck::valid(host::json_number(1e20f)));
  EXPECT_TRUE(JsonCheck::valid(host::json_number(-2.5e-7)));
  // The clock accumulates a float interval in a double: rounded to microseconds.
  EXPECT_EQ(host::json_time(540 * static_cast<double>(1.0f / 60)), "9");
  EXPECT_EQ(host::json_time(541 * static_cast<double>(1.0f / 60)), "9.016667");
  EXPECT_EQ(host::json_time(inf), "null");
}

class TraceTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, and the expected lines count on it starting at time
  // 0 and frame 0.
  platform::Harness harness_;
  std::ostringstream out_;
};

TEST_F(TraceTest, PrintsEachRecordOnceInBothForms) {
  // One record of each kind that has its own readable form, with a second scene record for the
  // fade, and one of a kind the trace doesn't know.
  auto& rec = platform::Engine::get().records();
  rec.add("scene", "Main_Screen", {"replace"});
  rec.add("scene", "Next", {"fade", "0.5"});
  rec.add("audio", "music_play", {"BGM_game3_brisk.mp3", "true"});
  rec.add("audio", "effect_play", {"click.mp3", "3", "false", "1", "0", "1"});
  rec.add("advert", "showIconAd", {"10", "20"});
  rec.add("log", "main", {"debug", "said \"hi\"\n"});
  rec.add("missing_asset", "nothing.png", {"picture"});
  rec.add("odd", "thing", {});

  host::Trace json(out_, true);
  json.flush(rec);
  json.flush(rec);  // nothing new: nothing printed
  // The arguments stay strings in JSON, even those that look like numbers or booleans, and an
  // empty list is still written as [].
  const std::string expected_json =
      R"({"t":0,"frame":0,"kind":"scene","name":"Main_Screen","args":["replace"]})" "\n"
      R"({"t":0,"frame":0,"kind":"scene","name":"Next","args":["fade","0.5"]})" "\n"
      R"({"t":0,"frame":0,"kind":"audio","name":"music_play","args":["BGM_game3_brisk.mp3","true"]})" "\n"
      R"({"t":0,"frame":0,"kind":"audio","name":"effect_play","args":["click.mp3","3","false","1","0","1"]})" "\n"
      R"({"t":0,"frame":0,"kind":"advert","name":"showIconAd","args":["10","20"]})" "\n"
      R"({"t":0,"frame":0,"kind":"log","name":"main","args":["debug","said \"hi\"\n"]})" "\n"
      R"({"t":0,"frame":0,"kind":"missing_asset","name":"nothing.png","args":["picture"]})" "\n"
      R"({"t":0,"frame":0,"kind":"odd","name":"thing","args":[]})" "\n";
  EXPECT_EQ(out_.str(), expected_json);

  std::ostringstream readable;
  // The position is kept by each Trace and flush() leaves the records in place, so a second trace
  // prints them all again from the first.
  host::Trace text(readable, false);
  text.flush(rec);
  // The readable form interprets arguments by kind: "true" and "false" of the audio records become
  // loop and once, and the effect's number gets a #. The log text is printed unescaped, so its own
  // line feed leaves an empty line behind. The unknown kind falls back to its kind and name.
  EXPECT_EQ(readable.str(),
            "   0.00 s  scene   -> Main_Screen (replace)\n"
            "   0.00 s  scene   -> Next (fade 0.5)\n"
            "   0.00 s  audio   music_play BGM_game3_brisk.mp3 loop\n"
            "   0.00 s  audio   effect_play click.mp3 #3 once 1 0 1\n"
            "   0.00 s  advert  showIconAd 10 20\n"
            "   0.00 s  log     [debug] main: said \"hi\"\n\n"
            "   0.00 s  missing picture nothing.png\n"
            "   0.00 s  odd     thing\n");
}

TEST_F(TraceTest, HostLinesCarryTheClockAndTheScriptLine) {
  harness_.run(platform::Scene::make());
  // 60 frames of a sixtieth of a second bring the clock to 1 and the frame count to 60.
  harness_.frames(60);
  host::Trace json(out_, true);
  json.input(3, "tap-picture", {"a b.png", "0", "384", "512"});
  json.error(4, "tap: outside");
  json.end(5);
  EXPECT_EQ(out_.str(),
            R"({"t":1,"frame":60,"kind":"input","line":3,"name":"tap-picture","args":["a b.png","0","384","512"]})" "\n"
            R"({"t":1,"frame":60,"kind":"error","line":4,"message":"tap: outside"})" "\n"
            R"({"t":1,"frame":60,"kind":"end","line":5})" "\n");
}

TEST_F(TraceTest, DumpsEveryNodeOfTheScene) {
  platform::Scene* scene = platform::Scene::make();
  scene->set_name("Test_Scene");
  platform::Sprite* s = platform::Sprite::make("Gen_efault.png");  // 50 by 50
  s->set_position(100, 200);
  s->set_scale(2, 1);
  s->set_rotation(90);
  s->set_opacity(128);
  s->set_visible(false);
  s->set_global_z(1.5f);
  s->set_tag(7);
  // The second argument is the z order, dumped as "z":3; it is separate from the global z of 1.5
  // set above.
  scene->add_child(s, 3);
  // The label adds a node for each of its three letters, which with the scene, the sprite and the
  // label itself makes the 6 nodes of the readable dump. The quote in its text puts the escaping
  // inside a dump to the test.
  platform::Label* label = platform::Label::make("a\"b", "fonts/arial.ttf", 20);
  s->add_child(label);
  harness_.run(scene);

  host::Trace json(out_, true);
  json.dump(9, scene);
  const std::string line = out_.str();
  // The next check subtracts one from the size, which would wrap around on an empty line.
  ASSERT_FALSE(line.empty());
  // If the first line feed is also the last byte, there is exactly one.
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
  EXPECT_TRUE(JsonCheck::valid(line)) << line;
  // rfind() from position 0 can match nowhere but at the start, so this is a test for a prefix.
  EXPECT_EQ(line.rfind(R"({"t":0,"frame":0,"kind":"dump","line":9,"scene":"Test_Scene","nodes":[)", 0), 0u) << line;
  // Rotated a quarter turn, the 100 by 50 picture stands 50 wide and 100 high about its centre.
  EXPECT_NE(line.find(R"({"depth":1,"kind":"sprite","name":"","picture":"Gen_efault.png","x":100,"y":200,)"
                      R"("scale_x":2,"scale_y":1,"rotation":90,"opacity":128,"visible":false,"z":3,)"
                      R"("global_z":1.5,"tag":7,"box":[75,150,50,100]})"),
            std::string::npos)
      << line;
  // The match ends after the text, leaving the label's measurements open.
  EXPECT_NE(line.find(R"({"depth":2,"kind":"label","name":"","picture":"","text":"a\"b",)"), std::string::npos);
  EXPECT_NE(line.find(R"({"depth":3,"kind":"letter","name":"","picture":"","text":"\"",)"), std::string::npos);

  std::ostringstream readable;
  host::Trace text(readable, false);
  text.dump(9, scene);
  EXPECT_NE(readable.str().find("   0.00 s  dump    Test_Scene, 6 nodes  [line 9]\n"
                                "                   scene \"Test_Scene\"  pos 0,0"),
            std::string::npos)
      << readable.str();
  // The line feeds at both ends make this a match of the whole line. A child is indented two
  // spaces further than its parent.
  EXPECT_NE(readable.str().find("\n                     sprite Gen_efault.png  pos 100,200  scale 2,1  rot 90  "
                                "opacity 128  hidden  z 3  gz 1.5  tag 7  box 75,150 50x100\n"),
            std::string::npos)
      << readable.str();
}

}  // namespace
