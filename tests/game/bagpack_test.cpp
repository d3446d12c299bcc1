// The bag-packing activity as a player meets it: the story, the dressing, the packing, the fruit
// drink and the next button, with the hint, burst and setter tables seen along the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "bagpack_player.h"
#include "game/app/globals.h"
#include "play_watch.h"
#include "platform/particles.h"

using namespace game_test;
using namespace bagpack_test;
using platform::Engine;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

namespace {

// The story is 72 characters long, and the tests take their times from that length. The tick that
// ends the reveal is number 73, at 73 * 0.065 = 4.745 s, and the looping music is due 0.5 s later,
// at 5.245 s. A change to the text moves those times.
const char* const kStoryText = "Hey, My name is Nelda. I am pregnant and getting ready for a Yoga class.";

// The recipes as the player reads them in the slots A, B and C.
const int kRecipes[6][3] = {{0, 2, 4}, {1, 3, 5}, {2, 0, 5}, {3, 1, 2}, {4, 5, 0}, {5, 4, 1}};

// Compares x and y separately, so the tolerance is a square and not a circle: with 0.5, a point
// off by 0.5 on both axes still passes. A difference equal to the tolerance counts as near.
bool near(Vec2 a, Vec2 b, float tolerance = 0.5f) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// One sound effect taken from the engine's records: its file name and the virtual clock at which
// it was started.
struct Played {
  std::string file;
  double clock;
};

// Walks the engine's records from index `from`, a value got from mark(), and keeps the effect
// starts in the order they were recorded. The default 0 takes in the whole run, including what
// came before the activity.
std::vector<Played> effects_with_clock(std::size_t from = 0) {
  std::vector<Played> out;
  const auto& all = Engine::get().records().all();
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].kind == "audio" && all[i].name == "effect_play") out.push_back({all[i].args.at(0), all[i].clock});
  return out;
}

// True if `file` was started within one frame of `clock`, before or after, since scheduled work
// can only run on a frame. The extra 1e-6 absorbs rounding in the summed clock. One match is
// enough, so this doesn't tell how often the file was played.
bool played_at(const std::string& file, double clock, std::size_t from = 0) {
  for (const Played& p : effects_with_clock(from))
    if (p.file == file && std::fabs(p.clock - clock) <= kFrame + 1e-6) return true;
  return false;
}

// The music started since `from`, as (file, loop) with the clock.
std::vector<platform::Record> music_plays(std::size_t from) {
  // Keeps the whole record, so that a test can compare both arguments as text, the file and then
  // "true" or "false" for the loop, and also read the clock.
  std::vector<platform::Record> out;
  const auto& all = Engine::get().records().all();
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].kind == "audio" && all[i].name == "music_play") out.push_back(all[i]);
  return out;
}

// ---- the story ----

TEST(BagPackIntro, WithoutATapTheStoryEndsAtFiveSecondsAndTheWardrobeHintFollows) {
  // The default recipe 0 makes every draw of arc4random give 0, which fixes the praise as well as
  // the fruits. Times in this test count from p.start, the opening of the activity.
  Bag_Play p;
  BagPack_View& v = *p.view;
  const std::size_t n = std::strlen(kStoryText);
  EXPECT_EQ(v.Story.Story_Label->text(), kStoryText);

  // 0.1 s before the story's end at 5 s, so the panel, the button and the text must still be
  // there.
  p.wait_until(4.9);
  EXPECT_TRUE(v.Story_Panel->visible());
  EXPECT_TRUE(v.Skip_Button->visible());
  EXPECT_TRUE(v.Story.Story_Label->visible());
  auto from = mark();
  p.tap(v.Wardrobe);  // the story still shows: nothing happens
  EXPECT_TRUE(effects_played(from).empty());

  // 0.02 s is a little more than one frame (1/60 = 0.0167 s), so whatever falls due at 5 s has run
  // by now, while the hint, due at 5.5 s, has not.
  p.wait_until(5.02);
  EXPECT_FALSE(v.Story_Panel->visible());
  EXPECT_FALSE(v.Skip_Button->visible());
  EXPECT_FALSE(v.Story.Story_Label->visible());
  EXPECT_EQ(p.step(), 0);
  EXPECT_FALSE(v.Hint_Hand->visible());
  p.wait_until(5.5 + 2 * kFrame);
  EXPECT_TRUE(v.Hint_Hand->visible());
  EXPECT_TRUE(near(v.Hint_Hand->position(), {697.198975f, 686.873169f}));
  // The button has also been moved out to the right of the 768-wide window, so its old place is
  // free for the tap below.
  EXPECT_TRUE(near(v.Skip_Button->position(), {1440.999817f, 66.499603f}));

  // Where the Skip button was, a tap now does nothing.
  from = mark();
  p.tap(Vec2{384, 173.070618f});
  EXPECT_TRUE(effects_played(from).empty());

  // "Bagpack.mp3" once from 0.01 s; "chupbc.mp3" looping 0.5 s after the tick that ends the text.
  p.wait_until((n + 1) * 0.065 + 0.6);
  // Counting from p.opened leaves out music started before the activity. The size is asserted
  // first because front() and back() on an empty list would be undefined.
  const auto music = music_plays(p.opened);
  ASSERT_GE(music.size(), 2u);
  EXPECT_EQ(music.front().args, (std::vector<std::string>{"Bagpack.mp3", "false"}));
  // The clock moves in frames, so something due at 0.01 s can only run on the first frame after
  // it, hence the tolerance of one frame.
  EXPECT_NEAR(music.front().clock - p.start, 0.01, kFrame);
  EXPECT_EQ(music.back().args, (std::vector<std::string>{"chupbc.mp3", "true"}));
  EXPECT_NEAR(music.back().clock - p.start, (n + 1) * 0.065 + 0.5, kFrame + 1e-6);

  // The wardrobe now opens.
  from = mark();
  p.tap(v.Wardrobe);
  // The whole list is compared, so a second sound from the same tap would fail the test too. The
  // step is 1 straight away because the tap changes it itself, with no frame in between.
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  EXPECT_EQ(p.step(), 1);
}

// Skipping cuts the story short but leaves the typewriter running. The test therefore follows two
// timelines: the hint, which now counts from the tap, and the letters with their closing music,
// which still count from the opening.
TEST(BagPackIntro, SkipHidesTheStoryAtOnceAndTheLettersGoOnUnseen) {
  Bag_Play p;
  BagPack_View& v = *p.view;
  const std::size_t n = std::strlen(kStoryText);
  p.wait_until(2);
  const auto from = mark();
  // Read before the tap, because a tap runs no frame: the music stop must carry exactly this clock
  // value.
  const double t = p.clock();
  p.tap(v.Skip_Button);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch_Wood.mp3"});
  EXPECT_FALSE(v.Story_Panel->visible());
  EXPECT_FALSE(v.Story.Story_Label->visible());
  EXPECT_FALSE(v.Skip_Button->visible());
  EXPECT_EQ(v.Skip_Button->position(), (Vec2{2500, 2500}));
  const auto music = music_plays(p.opened);
  // The tap starts this looping music at once. It is the latest start only for now, because the
  // end of the letters brings "chupbc.mp3" later in this test.
  EXPECT_EQ(music.back().args, (std::vector<std::string>{"BGM_game3_brisk.mp3", "true"}));
  EXPECT_EQ(Engine::get().records().find("audio", "music_stop").back().clock, t);

  // A second tap finds no Skip button.
  const auto again = mark();
  p.tap(Vec2{384, 173.070618f});
  EXPECT_TRUE(effects_played(again).empty());

  // The wardrobe hint blinks 1 s after the tap, not at 5.5 s.
  p.wait(0.95);
  // The tap came at 2 s, so the hint is due at 3 s. This looks at about 2.95 s and the next check
  // at about 3.05 s, one on either side.
  EXPECT_FALSE(v.Hint_Hand->visible());
  p.wait(0.1);
  EXPECT_TRUE(v.Hint_Hand->visible());
  EXPECT_TRUE(near(v.Hint_Hand->position(), {697.198975f, 686.873169f}));

  // The hidden label keeps revealing its letters, and "chupbc.mp3" comes when they are done.
  p.wait_until(4);
  // Tick 62 is due at 62 * 0.065 = 4.03 s, so at 4 s the index must stand at 61 exactly. A reveal
  // stopped by the Skip would have left it near 30, where it was at 2 s.
  EXPECT_EQ(v.Story.Letter_Index, 61);  // tick 61 fell at 3.965 s
  p.wait_until((n + 1) * 0.065 + 0.6);
  EXPECT_EQ(music_plays(p.opened).back().args, (std::vector<std::string>{"chupbc.mp3", "true"}));
  EXPECT_NEAR(music_plays(p.opened).back().clock - p.start, (n + 1) * 0.065 + 0.5, kFrame + 1e-6);
}

// The Skip's own GenVar_0 falls due 1 s after the tap; a wardrobe tap in that second must not run
// step 0 a second time.
TEST(BagPackIntro, AWardrobeTapInTheSecondAfterSkipRunsTheFirstStepOnce) {
  // Skip is tapped at 1 s and the wardrobe at 1.5 s, so the Skip's own setter falls due at 2 s,
  // when the step has already moved on to 1.
  Bag_Play p;
  BagPack_View& v = *p.view;
  p.wait_until(1);
  p.tap(v.Skip_Button);
  p.wait(0.5);
  auto from = mark();
  p.tap(v.Wardrobe);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  p.wait(0.7);  // past the Skip's GenVar_0
  // At about 2.2 s the setter's time has passed. Had it put the step back to 0, this tap would be
  // accepted and its sound would show up in the records.
  from = mark();
  p.tap(v.Wardrobe);
  EXPECT_TRUE(effects_played(from).empty());
  p.wait(2);
  // The expected x is a single shift of 500 from 105.6, about -394.4. By now, 2.7 s after the
  // accepted wardrobe tap, GenVar_2 has come (2.1 s), so the dress in the popup can be tapped
  // next.
  EXPECT_TRUE(near(v.Mom_Skeleton->position(), {105.599327f - 500, 14.422825f}));
  from = mark();
  p.tap(v.Popup_Dress);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch_Wood.mp3"});
}

// Follows the reveal through the letters' opacity and through the index together, because the two
// differ at blanks: the index counts characters while only drawn letters become opaque.
TEST(BagPackIntro, TheTypewriterRevealsOneCharacterPerTickAndThenStops) {
  Bag_Play p;
  BagPack_View& v = *p.view;
  platform::Label* label = v.Story.Story_Label;
  const int n = label->length();
  ASSERT_EQ(n, static_cast<int>(std::strlen(kStoryText)));
  EXPECT_EQ(label->opacity(), 0);
  // Counts the letters that are fully opaque now. letter(i) can be null, as for a blank, so the
  // pointer is tested before its opacity is read.
  const auto revealed = [&] {
    int count = 0;
    for (int i = 0; i < n; ++i)
      if (platform::Letter* l = label->letter(i); l && l->opacity() == 255) ++count;
    return count;
  };
  // The count to expect after `chars` ticks: the characters among the first `chars` that have a
  // letter to show.
  const auto letters_among_first = [&](int chars) {
    int count = 0;
    for (int i = 0; i < chars; ++i)
      if (label->letter(i)) ++count;
    return count;
  };
  EXPECT_EQ(revealed(), 0);
  // Half-way between ticks, k ticks have revealed the first k characters; blanks show nothing.
  for (int k : {1, 3, 4, 5, 20, n - 1, n}) {
    // Take k = 5: the first five characters are "Hey, " with its blank, so the index is 5 but only
    // four letters are opaque. The check falls at 5 * 0.065 + 0.03 = 0.355 s, between tick 5 at
    // 0.325 s and tick 6 at 0.39 s.
    SCOPED_TRACE(k);
    p.wait_until(k * 0.065 + 0.03);
    EXPECT_EQ(revealed(), letters_among_first(k));
    EXPECT_EQ(v.Story.Letter_Index, k);
  }
  platform::Letter* last = label->letter(n - 1);
  EXPECT_EQ(v.Story.Story_Letter, last);
  EXPECT_EQ(last->z(), 100);
  EXPECT_EQ(last->color(), (platform::Color3{0, 0, 0}));
  // Tick n + 1 ends the reveal: the index is back at 0 and no tick comes again.
  p.wait_until((n + 1) * 0.065 + 0.03);
  // An index of 0 alone could also mean that the reveal starts over. So the schedule must be gone
  // as well, and a further second, room for 15 ticks, must leave the index and the letters as they
  // are.
  EXPECT_EQ(v.Story.Letter_Index, 0);
  EXPECT_FALSE(v.is_scheduled("Label_text"));
  p.wait(1);
  EXPECT_EQ(v.Story.Letter_Index, 0);
  EXPECT_EQ(revealed(), letters_among_first(n));
}

// ---- the step tables, as a playthrough shows them ----

TEST(BagPackTables, APlaythroughShowsTheHintsBurstsAndSettersOfTheTables) {
  // One playthrough feeds all the tables below: the player notes hints, bursts and step values
  // after every touch and frame. The lists are read only after step 48 and another 1.5 s, so
  // anything that still comes late is in them.
  Bag_Play p;
  p.play_to(48);
  ASSERT_EQ(p.step(), 48);
  p.wait(1.5);

  // `value` is the step value at the moment the hand appears, which is often the one before the
  // ready value: the hint for the dress in the popup (step 2) appears while the value is still 1.
  // `a` is where the hand appears and `b` where a drag hint ends; a blinking hint leaves `b`
  // unused.
  struct Hint_Row {
    int value;
    bool drag;
    Vec2 a, b;
  };
  // How far a drag hint moves in one frame.
  const auto reach = [](const Hint_Row& r) {
    // A drag hint is taken to cross its way in 60 frames, with 1% to spare. For row 5 the way is
    // about 608.6 long, so one frame is about 10.2, and with the 0.5 added below the slack is
    // about 10.7. A blinking hint stays put and gets 0.5 alone.
    return r.drag ? std::hypot(r.b.x - r.a.x, r.b.y - r.a.y) / 60 * 1.01f : 0.0f;
  };
  const Hint_Row hint_table[] = {
      {0, false, {697.198975f, 686.873169f}, {}},
      {1, false, {309.599213f, 613.859131f}, {}},
      {3, false, {535.199097f, 284.845215f}, {}},
      {5, true, {711.598999f, 550.760559f}, {105.599327f, 606.647888f}},
      {7, true, {713.998962f, 418.253601f}, {152.399323f, 18.028479f}},
      {10, false, {697.198975f, 686.873169f}, {}},
      {12, false, {323.999207f, 334.422638f}, {}},
      {14, false, {352.799194f, 543.549316f}, {}},
      {16, true, {321.599243f, 574.197144f}, {523.199158f, 211.831146f}},
      {22, false, {697.198975f, 686.873169f}, {}},
      {24, true, {395.999176f, 674.253479f}, {519.599121f, 216.338165f}},
      {27, true, {339.599213f, 667.042236f}, {533.999084f, 209.126938f}},
      {30, false, {394.799194f, 711.211243f}, {}},
      {34, true, {169.19928f, 54.986134f}, {412.799164f, 192.901611f}},
      {37, false, {410.39917f, 33.352371f}, {}},
      {39, true, {425.999146f, 205.521286f}, {169.19928f, 36.958027f}},
      {42, true, {425.999146f, 118.084747f}, {646.799011f, 90.14109f}},
      {45, true, {406.799164f, 713.915466f}, {533.999084f, 209.126938f}},
  };
  for (const Hint_Row& row : hint_table) {
    SCOPED_TRACE("hint " + std::to_string(row.value));
    const float slack = reach(row) + 0.5f;  // a drag moves on in the frame that shows or hides it
    // Looks for one sighting that fits in value, start and end. hidden_at is set only when the
    // hand hides while its action is still running, so a hint cut off by a touch can't satisfy a
    // row; play_to waits at each step so that the hint can finish.
    const auto seen = std::find_if(p.hints.begin(), p.hints.end(), [&](const Seen_Hint& h) {
      return h.value == row.value && near(h.shown_at, row.a, slack) && h.hidden_at &&
             near(*h.hidden_at, row.drag ? row.b : row.a, slack);
    });
    EXPECT_NE(seen, p.hints.end());
  }
  // The hand never showed anything else.
  for (const Seen_Hint& h : p.hints) {
    SCOPED_TRACE("shown at " + std::to_string(h.value));
    // The search above proves that each row was seen; this one goes the other way and proves that
    // each sighting has a row. Only the start is compared, since a sighting may have been cut
    // short and have no end.
    const auto row = std::find_if(std::begin(hint_table), std::end(hint_table),
                                  [&](const Hint_Row& r) { return r.value == h.value; });
    // Must stop the test here, because the next check reads through `row`.
    ASSERT_NE(row, std::end(hint_table));
    EXPECT_TRUE(near(h.shown_at, row->a, reach(*row) + 0.5f));
  }

  // `tool_sounds` tells whether the two further sounds follow the burst, 1 s and 2 s after it. For
  // the rows with false the checks below demand that those sounds are absent at those times.
  struct Burst_Row {
    int value;
    Vec2 at;
    bool tool_sounds;
  };
  const Burst_Row burst_table[] = {
      {7, {118.799332f, 668.845032f}, false},
      {10, {107.999313f, 40.563572f}, true},
      {39, {389.999146f, 151.436829f}, false},
      {45, {610.799011f, 106.366425f}, false},
  };
  for (const Burst_Row& row : burst_table) {
    SCOPED_TRACE("burst " + std::to_string(row.value));
    const auto seen = std::find_if(p.bursts.begin(), p.bursts.end(),
                                   [&](const Seen_Burst& b) { return b.value == row.value && near(b.at, row.at); });
    ASSERT_NE(seen, p.bursts.end());
    EXPECT_EQ(seen->scale, 0.5f);
    EXPECT_TRUE(played_at("particles_sound.mp3", seen->clock));
    EXPECT_TRUE(played_at("amezing123.mp3", seen->clock + 0.25));  // the praise, arc4random() giving 0
    EXPECT_EQ(played_at("Pachhu_gayu.mp3", seen->clock + 1), row.tool_sounds);
    EXPECT_EQ(played_at("tool_aayu.mp3", seen->clock + 2), row.tool_sounds);
  }

  struct Setter_Row {
    int setter, when;
    double after;
  };
  // Each row reads: while the step is `when`, the value `setter` is stored `after` seconds later.
  // The values needn't be neighbours: {21, 16, 1.1} goes from 16 straight to 21.
  const Setter_Row setter_table[] = {
      {0, 5000, 5},    {2, 1, 2.1},     {4, 3, 1.1},     {8, 7, 2.1},     {11, 10, 3.1},
      {13, 12, 1.1},   {15, 14, 2.1},   {21, 16, 1.1},   {23, 22, 2.1},   {25, 24, 2.1},
      {28, 27, 3.6},   {31, 30, 2.1},   {33, 32, 2.1},   {35, 34, 1.1},   {38, 37, 1.1},
      {40, 39, 5.1},   {43, 42, 1.1},   {46, 45, 8.1},
  };
  for (const Setter_Row& row : setter_table) {
    SCOPED_TRACE("GenVar_" + std::to_string(row.setter));
    const auto when = std::find_if(p.steps.begin(), p.steps.end(), [&](const Seen_Step& s) { return s.value == row.when; });
    ASSERT_NE(when, p.steps.end());
    // The entry after `when` is what the step became next, so it has to exist before it is read.
    ASSERT_NE(when + 1, p.steps.end());
    EXPECT_EQ((when + 1)->value, row.setter);
    const double after = (when + 1)->clock - when->clock;
    // A setter runs on the first frame at or after its time, so the wait is never shorter than the
    // delay and less than one frame longer. For 2.1 s that means from 2.1 up to about 2.117 s.
    EXPECT_GE(after, row.after - 1e-6);
    EXPECT_LT(after, row.after + kFrame + 1e-6);
  }
  // No setter but these: every other change came at once with a touch.
  std::vector<int> values;
  for (const Seen_Step& s : p.steps) values.push_back(s.value);
  EXPECT_EQ(values, (std::vector<int>{5000, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23,
                                      24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                                      44, 45, 46, 47, 48}));
}

// Played to the end (once as it comes, once with the story skipped), each hint shows over the node
// the next accepted touch goes to, and every setter row is armed; each one seen taking the step on
// does so after its own delay.
TEST(BagPackTables, EveryHintShowsOverTheNextTouchAndEverySetterIsArmed) {
  // Collects (setter, step value it was armed at) from both playthroughs, because the story shown
  // and the story skipped need not arm the same rows. The table is compared with the union at the
  // end.
  std::set<std::pair<int, int>> armed;
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "story skipped" : "story shown");
    Bag_Play p;
    if (skip) {
      p.wait(1);
      p.tap(p.view->Skip_Button);
    }
    p.play_to(48);
    ASSERT_EQ(p.step(), 48);
    const Table_Watch& w = *p.watch;
    // Without this, a watch that saw no hint would pass, since the loop below would have nothing
    // to check.
    EXPECT_FALSE(w.hints_seen.empty());
    for (const auto& c : w.hints_seen) {
      SCOPED_TRACE("hint at " + std::to_string(c.value));
      EXPECT_TRUE(c.over_needed());
    }
    // Has to come before the `continue` below, or the skipped run would add nothing to the union.
    armed.insert(w.setters_armed.begin(), w.setters_armed.end());
    if (skip) continue;  // the Skip, a touch, takes 5000 to 0 before its setter
    for (const SetterCase& c : p.view->Setter_Table()) {
      SCOPED_TRACE("GenVar_" + std::to_string(c.n));
      // A setter can be armed without being seen to take the step on, and then it has no wait;
      // at() would throw for it.
      if (w.setter_waits.count({c.n, c.when})) {
        EXPECT_NEAR(w.setter_waits.at({c.n, c.when}), c.after, 1.5 * kFrame);
      }
    }
  }
  // The plays above ended with their loops and took their views with them, so a fresh one is
  // opened just to read the table.
  Bag_Play p;
  for (const SetterCase& c : p.view->Setter_Table())
    EXPECT_TRUE(armed.count({c.n, c.when})) << "GenVar_" << c.n << " never armed at " << c.when;
}

// ---- dressing and packing ----

// Every drag let go before its drop goes home with the put-back sound and its step is ready again;
// taken again on its way home, it stays in the hand; let go again, it settles at home.
TEST(BagPackDrops, ADragLetGoBeforeItsDropGoesHomeAndCanBeTakenAgainOnTheWay) {
  // `item` and `after` are functions because every row opens its own play, and the nodes exist
  // only once that view is up. An empty `after` means nothing more is checked at home.
  struct Row {
    const char* what;
    int ready;
    std::function<Node*(BagPack_View&)> item;
    Vec2 home;
    std::function<void(BagPack_View&)> after;  // checked once it is home
  };
  const Row rows[] = {
      {"dress card", 5, [](BagPack_View& v) { return v.Dress_Card; }, {699.598999f, 594.028137f}, {}},
      {"shoes card", 8, [](BagPack_View& v) { return v.Shoes_Card; }, {693.59906f, 429.070496f}, {}},
      {"purse", 21, [](BagPack_View& v) { return v.Purse; }, {280.799255f, 593.12677f},
       [](BagPack_View& v) {
         // Coming home means more than the right place: the purse must move again as it did before
         // it was taken, and the drawing order must be back, with the purse above the key. While
         // the purse is held these values are 5 and 2.
         EXPECT_GT(v.Purse->running_actions(), 0);  // hopping again
         EXPECT_EQ(v.Key->z(), 0);
         EXPECT_EQ(v.Purse->z(), 1);
       }},
      {"key", 21, [](BagPack_View& v) { return v.Key; }, {353.999176f, 619.267578f},
       [](BagPack_View& v) {
         EXPECT_GT(v.Key->running_actions(), 0);
         EXPECT_EQ(v.Key->z(), 0);
         EXPECT_EQ(v.Purse->z(), 1);
       }},
      {"yoga mat", 25, [](BagPack_View& v) { return v.Yoga_Mat; }, {419.999146f, 696.788635f},
       [](BagPack_View& v) {
         EXPECT_EQ(v.Yoga_Mat->z(), 4);
         EXPECT_EQ(v.Lens_Case->z(), 5);
       }},
      {"phone", 28, [](BagPack_View& v) { return v.Mobile; }, {277.199219f, 682.36615f}, {}},
      {"fruit", 33, [](BagPack_View& v) { return v.Mixer.Mixer_Fruits[4]; }, {365.999176f, 472.338043f},
       [](BagPack_View& v) {
         for (Sprite* f : v.Mixer.Mixer_Fruits) EXPECT_EQ(f->z(), 2);
       }},
      {"lid", 35, [](BagPack_View& v) { return v.Mixer.Mixer_Cap; }, {137.999298f, 70.310104f}, {}},
      {"lid taken off", 40, [](BagPack_View& v) { return v.Mixer.Mixer_Cap; }, {386.39917f, 228.957932f}, {}},
      {"full jar", 43, [](BagPack_View& v) { return v.Mixer.Pour_Frames[0]; }, {395.999176f, 119.88755f}, {}},
      {"juice bottle", 46, [](BagPack_View& v) { return v.Juice_Bottle; }, {368.39917f, 746.366089f}, {}},
  };
  // Neither point is on a drop target: a release at either one must leave the step at its ready
  // value, as the checks below show.
  const Vec2 miss{384, 880};
  const Vec2 hold{300, 800};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Bag_Play p;
    p.play_to(row.ready);
    ASSERT_EQ(p.step(), row.ready);
    BagPack_View& v = *p.view;
    Node* item = row.item(v);

    auto from = mark();
    // Dragging by points rather than by nodes matters here: the node version reports the touch to
    // the table watch as the one the step needs, and this one is meant to miss.
    p.drag(centre(item), miss, 8);
    EXPECT_EQ(p.step(), row.ready);
    EXPECT_EQ(count_of(effects_played(from), "general_tools_back_to_place.mp3"), 1);
    EXPECT_EQ(count_of(effects_played(from), "open_the_popup.mp3"), 0);

    // 0.2 s leaves the item partway, as the trip home is over within the 0.5 s waited at the end
    // of the row. The touch below goes to where the item is now.
    p.wait(0.2);
    from = mark();
    p.down(centre(item));
    EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
    EXPECT_EQ(item->running_actions(), 0);
    // 40 frames are about 0.67 s, longer than the trip home. If taking the item had left that
    // movement running, it would pull the item off the finger in some of these frames. The
    // comparison is exact because a held item sits right at the finger.
    int away = 0;  // frames in which it left the finger
    for (int i = 0; i < 40; ++i) {
      p.move(hold);
      p.frame();
      if (item->position() != hold) ++away;
    }
    EXPECT_EQ(away, 0);
    p.up(hold);
    p.wait(0.5);
    EXPECT_TRUE(near(item->position(), row.home, 0.01f));
    EXPECT_EQ(p.step(), row.ready);
    if (row.after) row.after(v);
  }
}

// Both items stand at step 21 and both must be in the bag before the step moves on. The test first
// settles which one a shared touch takes, then packs them in both orders.
TEST(BagPackPacking, PurseAndKeyGoIntoTheBagInEitherOrderAndAPointInBothTakesThePurse) {
  for (const bool purse_first : {true, false}) {
    SCOPED_TRACE(purse_first ? "purse first" : "key first");
    Bag_Play p;
    p.play_to(21);
    BagPack_View& v = *p.view;

    // A touch where the two boxes meet picks up the purse only.
    std::optional<platform::Box> both;
    // The two items move, so their boxes don't always meet. This runs up to 240 frames, 4 s, until
    // they overlap by more than 1 on both axes. No frame is run once an overlap is found, so the
    // touch below still falls in both boxes.
    for (int i = 0; i < 240 && !both; ++i) {
      const platform::Box a = v.Purse->bounding_box(), b = v.Key->bounding_box();
      const float x0 = std::max(a.min_x(), b.min_x()), x1 = std::min(a.max_x(), b.max_x());
      const float y0 = std::max(a.min_y(), b.min_y()), y1 = std::min(a.max_y(), b.max_y());
      if (x1 - x0 > 1 && y1 - y0 > 1) both = platform::Box{{x0, y0}, {x1 - x0, y1 - y0}};
      else p.frame();
    }
    ASSERT_TRUE(both);
    p.down({both->mid_x(), both->mid_y()});
    p.frame();
    p.move({200, 850});
    EXPECT_EQ(v.Purse->position(), (Vec2{200, 850}));
    EXPECT_NE(v.Key->position(), (Vec2{200, 850}));
    EXPECT_EQ(v.Purse->z(), 5);
    EXPECT_EQ(v.Key->z(), 2);
    p.up({200, 850});
    p.wait(0.6);

    Sprite* first = purse_first ? v.Purse : v.Key;
    Sprite* second = purse_first ? v.Key : v.Purse;
    const auto from = mark();
    // Read before the drag, which takes 12 frames, so the real throw comes a little later. The
    // burst is therefore checked only against a lower bound.
    const double thrown = p.clock();
    p.drag(first, v.Bag_Zone);
    // One item in the bag is not enough: the step stays at 21 and the cabinet stays open for the
    // other.
    EXPECT_EQ(p.step(), 21);
    EXPECT_TRUE(v.Cabinet_Open->visible());
    EXPECT_EQ(count_of(effects_played(from), "open_the_popup.mp3"), 1);
    p.wait(1.1);
    EXPECT_TRUE(near(first->position(), {484.799164f, 243.380463f}, 0.01f));
    EXPECT_EQ(first->scale(), 0);
    // The bag's mouth bursts 1 s after the throw, with no praise of its own.
    const auto burst = std::find_if(p.bursts.begin(), p.bursts.end(),
                                    [](const Seen_Burst& b) { return near(b.at, {560.399109f, 283.943787f}); });
    ASSERT_NE(burst, p.bursts.end());
    EXPECT_GT(burst->clock, thrown + 1 - kFrame);

    // The second drop moves the step on in the move that lands it.
    bool closed_in_that_move = false;
    bool landed = false;
    p.drag(centre(second), centre(v.Bag_Zone), 12, [&] {
      // Only the first move in which the boxes meet is judged. Without this return a later move
      // could set the result and hide a step that changed too late.
      if (landed) return;
      landed = second->bounding_box().meets(v.Bag_Zone->bounding_box());
      if (landed) closed_in_that_move = p.step() == 22 && !v.Cabinet_Open->visible() && v.Cabinet_Doors[0]->visible();
    });
    EXPECT_TRUE(closed_in_that_move);
    p.wait(2.1);
    EXPECT_TRUE(v.Bubble.Picture->visible());
    EXPECT_TRUE(v.Bubble.Wishes[0]->visible());
    EXPECT_EQ(p.step(), 23);
  }
}

// ---- the fruit drink ----

TEST(BagPackMixer, EachRecipeTakesItsThreeFruitsAndSendsTheOthersBack) {
  // The recipe comes from a random draw, and Bag_Play p(r) makes every draw give r, so each of the
  // six can be played on purpose.
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE("recipe " + std::to_string(r));
    Bag_Play p(r);
    p.play_to(33);
    BagPack_View& v = *p.view;
    const std::vector<int> recipe(std::begin(kRecipes[r]), std::end(kRecipes[r]));
    // The comparison covers the slots too: a slot with no opaque picture, or with two, would make
    // the list shorter or longer than three.
    ASSERT_EQ(p.shown_recipe(), recipe);

    const Vec2 homes[6] = {{195.599289f, 719.323853f}, {377.999176f, 696.788635f}, {554.399109f, 728.337952f},
                           {169.19928f, 516.50708f},   {365.999176f, 472.338043f}, {572.399048f, 482.253571f}};
    const float jar_scale[6] = {0.9f, 1, 1, 0.7f, 0.85f, 1};
    // The wrong fruits have to go first, because the last recipe fruit locks them all. Each is
    // refused with "no.mp3" and must be home again within 0.55 s.
    for (int k = 0; k < 6; ++k) {
      if (std::find(recipe.begin(), recipe.end(), k) != recipe.end()) continue;
      SCOPED_TRACE("other fruit " + std::to_string(k));
      const auto from = mark();
      p.drag(v.Mixer.Mixer_Fruits[k], v.Mixer.Mixer_Mouth_Zone);
      const auto heard = effects_played(from);
      EXPECT_EQ(count_of(heard, "no.mp3"), 1);
      EXPECT_EQ(count_of(heard, "general_tools_back_to_place.mp3"), 1);
      p.wait(0.55);
      EXPECT_TRUE(near(v.Mixer.Mixer_Fruits[k]->position(), homes[k], 0.01f));
    }
    for (std::size_t i = 0; i < recipe.size(); ++i) {
      const int k = recipe[i];
      SCOPED_TRACE("recipe fruit " + std::to_string(k));
      const auto from = mark();
      p.drag(v.Mixer.Mixer_Fruits[k], v.Mixer.Mixer_Mouth_Zone);
      EXPECT_EQ(count_of(effects_played(from), "open_the_popup.mp3"), 1);
      EXPECT_EQ(count_of(effects_played(from), "no.mp3"), 0);
      // The step stays at 33 for the first two fruits and becomes 34 with the third, already
      // during the drag.
      EXPECT_EQ(p.step(), i + 1 < recipe.size() ? 33 : 34);
      p.wait(1.05);
      Sprite* fruit = v.Mixer.Mixer_Fruits[k];
      EXPECT_TRUE(near(fruit->position(), {386.39917f, 150.535416f}, 0.01f));
      // 250 and not 255: the button test below finds the same value on the fruits in the jar and
      // 255 on the ones left outside.
      EXPECT_EQ(fruit->opacity(), 250);
      EXPECT_FLOAT_EQ(fruit->scale_x(), jar_scale[k]);
      EXPECT_FLOAT_EQ(fruit->scale_y(), jar_scale[k]);
      EXPECT_EQ(count_of(effects_played(from), "general_tools_back_to_place.mp3"), 1);  // it lands
    }
    // Every fruit is locked now: an untouched one answers no touch.
    int other = 0;
    while (std::find(recipe.begin(), recipe.end(), other) != recipe.end()) ++other;
    const auto from = mark();
    p.drag(v.Mixer.Mixer_Fruits[other], v.Mixer.Mixer_Mouth_Zone);
    EXPECT_TRUE(effects_played(from).empty());
    EXPECT_TRUE(near(v.Mixer.Mixer_Fruits[other]->position(), homes[other], 0.01f));
  }
}

// Fruits 1 and 2 can be taken with one touch. With recipe 1 (fruits 1, 3 and 5), fruit 1 lands
// as the last recipe fruit while fruit 2 is still held: fruit 2 must go home, not stay locked in
// the air where the finger was.
TEST(BagPackMixer, AWrongFruitHeldWhenTheRecipeCompletesGoesHome) {
  // Recipe 1 needs fruits 1, 3 and 5. Putting 3 and 5 in first makes fruit 1 the one that
  // completes it, which is the moment under test.
  Bag_Play p(1);
  p.play_to(33);
  BagPack_View& v = *p.view;
  Sprite* const* fruits = v.Mixer.Mixer_Fruits;
  p.drag(fruits[3], v.Mixer.Mixer_Mouth_Zone);
  p.drag(fruits[5], v.Mixer.Mixer_Mouth_Zone);
  p.wait(0.6);

  const platform::Box a = fruits[1]->bounding_box(), b = fruits[2]->bounding_box();
  const Vec2 both{(std::max(a.min_x(), b.min_x()) + std::min(a.max_x(), b.max_x())) / 2,
                  (std::max(a.min_y(), b.min_y()) + std::min(a.max_y(), b.max_y())) / 2};
  // The middle computed above lies in both boxes only if they overlap; for boxes that are apart it
  // would fall in the gap, and the drag would take neither or the wrong one.
  ASSERT_TRUE(a.contains(both) && b.contains(both));
  const auto from = mark();
  // Down to where the taller fruit 1 meets the jar's mouth and fruit 2 does not yet.
  p.drag(both, {385, 282}, 40);
  EXPECT_EQ(p.step(), 34);
  // Proves that fruit 2 was still short of the jar when fruit 1 completed the recipe. The drag
  // uses 40 moves instead of the usual 12 so that the steps are short enough to bring fruit 1 in
  // alone.
  EXPECT_EQ(count_of(effects_played(from), "no.mp3"), 0);
  p.wait(0.5);
  EXPECT_TRUE(near(fruits[2]->position(), {554.399109f, 728.337952f}, 0.01f));
  // Together with the wait before it this makes 1.05 s, the time the recipe test also gives a
  // fruit to settle in the jar.
  p.wait(0.55);
  EXPECT_TRUE(near(fruits[1]->position(), {386.39917f, 150.535416f}, 0.01f));
  // And it stays there: locked like the others.
  const auto later = mark();
  p.tap(fruits[2]);
  EXPECT_TRUE(effects_played(later).empty());
}

TEST(BagPackMixer, TheButtonShrinksOnlyTheFruitsInTheJarAndPlaysTheFlipBook) {
  // Recipe 3 is fruits 3, 1 and 2, so fruits 0, 4 and 5 stay outside and show that the button
  // leaves them alone.
  Bag_Play p(3);
  p.play_to(38);
  BagPack_View& v = *p.view;
  const std::vector<int> recipe{3, 1, 2};
  const auto from = mark();
  p.tap(v.Mixer.Mixer_Button_Zone);
  const double t0 = p.clock();
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"button_touch123.mp3", "liquid_mixer_button.mp3"}));

  // Which blend frame shows in each half second (all five at one point).
  const int shown[11] = {0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 4};
  // Each half second is sampled in its middle, away from the changes at its ends: slice 4 is read
  // at 4 * 0.5 + 0.25 = 2.25 s and must show index 2, which the message calls frame 3.
  for (int slice = 0; slice < 11; ++slice) {
    SCOPED_TRACE("from " + std::to_string(slice * 0.5) + " s");
    while (p.clock() < t0 + slice * 0.5 + 0.25) p.frame();
    for (int f = 0; f < 5; ++f) EXPECT_EQ(v.Mixer.Mixer_Frames[f]->visible(), f == shown[slice]) << "frame " << f + 1;
    EXPECT_TRUE(v.Mixer.Mixer_Top_Part->visible());
    EXPECT_FALSE(v.Mixer.Pour_Frames[0]->visible());
    // By 0.75 s the fruits in the jar have shrunk to nothing. Checking the scale of all six also
    // catches a shrink that was applied to the whole array.
    if (slice == 1) {
      for (int k = 0; k < 6; ++k) {
        const bool in_jar = std::find(recipe.begin(), recipe.end(), k) != recipe.end();
        EXPECT_EQ(v.Mixer.Mixer_Fruits[k]->scale_x(), in_jar ? 0.0f : 1.0f) << "fruit " << k;
        EXPECT_EQ(v.Mixer.Mixer_Fruits[k]->opacity(), in_jar ? 250 : 255) << "fruit " << k;
      }
    }
  }
  while (p.clock() < t0 + 5.5 + 2 * kFrame) p.frame();
  for (Sprite* f : v.Mixer.Mixer_Frames) EXPECT_FALSE(f->visible());
  EXPECT_FALSE(v.Mixer.Mixer_Top_Part->visible());
  EXPECT_FALSE(v.Mixer.Mixer_Back_Part->visible());
  EXPECT_TRUE(v.Mixer.Pour_Frames[0]->visible());
}

TEST(BagPackMixer, ThePourFillsTheBottleAndClearsThePopupAway) {
  Bag_Play p;
  p.play_to(43);
  BagPack_View& v = *p.view;
  Sprite* const* jar = v.Mixer.Pour_Frames;
  const auto from = mark();
  // 0 stands for "not poured yet". The drag's callback stores the clock of the first move that
  // brings the step to 45, and the times below count from there, not from the end of the drag.
  double t0 = 0;
  p.drag(centre(jar[0]), centre(v.Glass_Bottle), 12, [&] {
    if (t0 == 0 && p.step() == 45) t0 = p.clock();
  });
  ASSERT_GT(t0, 0);
  // Runs frames until `t` seconds after the pour began. The clock only goes forward, so for a time
  // already passed it returns at once.
  const auto at = [&](double t) {
    while (p.clock() < t0 + t) p.frame();
  };
  struct Row {
    double t;
    int jar_frame;  // the jar frame shown, -1 for none
  };
  // The times lie inside the spells of the frames and not on their borders, so a change that comes
  // one frame late doesn't matter.
  const Row frames[] = {{0.5, 0}, {1.25, 1}, {1.75, 2}, {2.25, 3}, {2.75, 5}, {4.5, 5}};
  for (const Row& row : frames) {
    SCOPED_TRACE(row.t);
    at(row.t);
    for (int f = 0; f < 6; ++f) EXPECT_EQ(jar[f]->visible(), f == row.jar_frame) << "jar frame " << f + 1;
  }
  // The last row above has already brought the clock to 4.5 s, so no frame is run here and the
  // level is read at that time.
  at(3.5 + 2 * kFrame);
  EXPECT_EQ(v.Juice_Level->scale(), 1.0f);
  at(4.5 + 2 * kFrame);
  EXPECT_TRUE(near(jar[5]->position(), {379.199158f, 146.028397f}, 0.01f));
  EXPECT_TRUE(near(v.Bottle_Cap->position(), {609.59906f, 167.66217f}, 0.01f));
  EXPECT_TRUE(played_at("making_coconut_oil_pouring.mp3", t0 + 1, from));
  EXPECT_TRUE(played_at("open_the_popup.mp3", t0 + 3.5, from));
  // The tidying comes in stages, hence the rising times: at 6 s the mixer's parts are below the
  // window and the bottle is swapped, at 7 s the popup is gone, and at 8 s the bag stands in its
  // place.
  at(6 + 2 * kFrame);
  EXPECT_FALSE(v.Empty_Bottle->visible());
  EXPECT_TRUE(v.Juice_Bottle->visible());
  EXPECT_TRUE(near(v.Home_Button->position(), {63.098427f, 959.915344f}, 0.01f));
  EXPECT_TRUE(near(v.More_Button->position(), {175, 959.915344f}, 0.01f));
  for (Sprite* s : {v.Mixer.Mixture_Panel, v.Mixer.Mixer_Body, v.Mixer.Mixer_Cap, v.Glass_Bottle, v.Juice_Level})
    EXPECT_LT(s->bounding_box().max_y(), 0) << s->picture();
  for (Sprite* s : v.Mixer.Mixer_Fruits) EXPECT_EQ(s->scale(), 0);
  for (Sprite* s : v.Mixer.Plus_Signs) EXPECT_EQ(s->opacity(), 0);
  at(7 + 2 * kFrame);
  EXPECT_EQ(v.Mixer.Mixer_Popup->scale(), 0);
  EXPECT_FALSE(v.Mixer.Mixer_Dim->visible());
  at(8 + 2 * kFrame);
  EXPECT_TRUE(near(v.Hand_Bag->position(), {577.199036f, 301.070557f}, 0.01f));
}

// ---- the whole activity ----

TEST(BagPackPlay, EveryRecipePlaysFromTheMenuThroughTheNextButtonToTheGarden) {
  // Runs the way a player goes, through the menu and out by the next button, so it also covers
  // what the tests that open the activity directly leave out.
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE("recipe " + std::to_string(r));
    Bag_Play p(r, Bag_Play::From_Menu{});
    ASSERT_EQ(running_scene(), "BagPack_View");
    EXPECT_EQ(Action_Var, 1);
    p.play_to(48);
    ASSERT_EQ(p.step(), 48);
    EXPECT_EQ(Action_Var, 2);
    BagPack_View& v = *p.view;
    // Set after step 48 is reached, so the single cheer counted below belongs to the end of the
    // activity and not to anything played on the way.
    const auto from = mark();
    p.wait(1.05);
    EXPECT_NE(p.game.harness().find_one("View_End.plist"), nullptr);
    EXPECT_EQ(count_of(effects_played(from), "cheer.mp3"), 1);
    p.wait(1);
    EXPECT_TRUE(near(v.Next_Button->position(), {303.60556f, 959.915344f}, 0.01f));
    // The drink is packed: nothing but the frame buttons answers now.
    const auto quiet = mark();
    p.drag(v.Wardrobe, v.Bag_Zone);
    EXPECT_TRUE(effects_played(quiet).empty());

    Leave_By_Next(p, v.Next_Button, 2, "Garden_View");
    EXPECT_TRUE(Engine::get().records().of_kind("missing_asset").empty());
  }
  // These are globals that outlive the play, so they are set back to 0 for the tests that run
  // after this one in the same process.
  level_count = 0;
  Action_Var = 0;
  which_level = 0;
}

// With GOLDEN_RECORD_DIR set, plays the activity from the menu into the garden once for each
// recipe, each with the first seed that draws it, and writes the sessions as host scripts.
TEST(BagPackPlay, RecordsAGoldenPlaythroughForEachRecipe) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  bool done[6] = {};
  // Which seed draws which recipe isn't known beforehand, so seeds are tried from 1 until all six
  // recipes are recorded or seed 399 has been used.
  for (std::uint64_t seed = 1; seed < 400 && std::count(done, done + 6, true) < 6; ++seed) {
    Golden_Script script;
    script.section("Splash, title, menu, tile 1.");
    Bag_Play p(Bag_Play::Seeded{seed});
    script.section("The story plays out; then the dress and the shoes from the wardrobe onto her.");
    p.play_to(11);
    script.section("The bag from the wardrobe; the purse and the key from the cabinet into it.");
    p.play_to(23);
    script.section("The yoga mat and the mobile into the bag.");
    p.play_to(31);
    script.section("The fruit drink: the recipe's fruits into the mixer, the cap, the button, the pour; the drink into the bag.");
    p.play_to(33);
    const std::vector<int> shown = p.shown_recipe();
    // Stays -1 if the slots match no known recipe; the assertion below then stops the test before
    // the value is used as an index.
    int recipe = -1;
    for (int r = 0; r < 6; ++r)
      if (shown == std::vector<int>(std::begin(kRecipes[r]), std::end(kRecipes[r]))) recipe = r;
    ASSERT_GE(recipe, 0);
    // The recipe can be read only at step 33, so a seed that repeats one is played that far and
    // then dropped, without a script being saved.
    if (done[recipe]) continue;
    done[recipe] = true;
    p.play_to(48);
    ASSERT_EQ(p.step(), 48);
    script.section("The next button comes in; the loading screen, 9.6 s, into the garden.");
    p.wait(2.05);
    Leave_By_Next(p, p.view->Next_Button, 2, "Garden_View");
    p.game.seconds(1);
    // The seed is saved along with the touches because the touches fit only the recipe that this
    // seed draws.
    script.save("bagpack_recipe" + std::to_string(recipe), seed,
                "Bag-packing from the menu with recipe " + std::to_string(recipe) + ", into the garden");
  }
  // Fails if the seeds ran out before every recipe had its script.
  EXPECT_EQ(std::count(done, done + 6, true), 6);
  level_count = 0;
  Action_Var = 0;
  which_level = 0;
}

// Plays the script named "bagpack"; the recorder above saves under bagpack_recipe0 to
// bagpack_recipe5.
TEST(BagPackPlay, TheHostScriptPlaysTileOneIntoTheGarden) {
  Expect_Script_Plays("bagpack", {"BagPack_View", "Loading_AD", "Garden_View"});
}

}  // namespace
