// The garden after the clean-up, as the player meets it: the picnic, the mother's wishes with
// their flip-books, the lullaby, the sandwich and the phone call.
#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "garden_player.h"
#include "platform/audio.h"

using namespace game_test;
using namespace garden_test;
using platform::Engine;
using platform::Sprite;
using platform::Vec2;

namespace {

// What was heard from the first time `file` was heard, timed from then.
std::vector<Heard> from_first(const std::vector<Heard>& all, const std::string& file) {
  // A negative t0 stands for "not heard yet". Sounds before the first match are dropped, such as
  // the touch sound of the drag that leads up to it, and the match itself becomes time 0. If the
  // file never plays, the list is empty, and expect_heard then fails on the count.
  std::vector<Heard> out;
  double t0 = -1;
  for (const Heard& h : all) {
    if (t0 < 0 && h.file == file) t0 = h.at;
    if (t0 >= 0) out.push_back({h.at - t0, h.file, h.loop});
  }
  return out;
}

// The clock at which `file` was first heard since `from`.
double first_heard(const std::string& file, std::size_t from) {
  // The result is the engine's own clock, not a time since a mark, so until() can add offsets to
  // it directly. It is -1 when the file has not played since the record `from`.
  const auto& all = Engine::get().records().all();
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].kind == "audio" && all[i].name == "effect_play" && all[i].args.at(0) == file) return all[i].clock;
  return -1;
}

// Runs frames until `t` seconds after `clock`.
void until(Garden& p, double clock, double t) {
  while (Engine::get().clock() < clock + t - 1e-9) p.game.frames(1);
}

// The frames of a flip-book that show, counted from 1.
template <std::size_t N>
std::vector<int> showing(const std::array<Sprite*, N>& frames) {
  // Every visible frame is listed, so comparing the result with one(k) checks both that frame k
  // shows and that no other frame shows with it.
  std::vector<int> out;
  for (std::size_t k = 0; k < N; ++k)
    if (frames[k]->visible()) out.push_back(static_cast<int>(k) + 1);
  return out;
}

// The tables below use 0 for "no frame shows", which becomes the empty list that showing() gives
// when all frames are hidden.
std::vector<int> one(int k) { return k ? std::vector<int>{k} : std::vector<int>{}; }

// The mood is the animation on the skeleton's track 1; track 0 is checked separately where it
// matters. An empty string means that nothing is on track 1.
std::string mood(Garden& p) {
  const platform::Track* t = p.g->Mom_Skeleton->track(1);
  return t ? t->animation : "";
}

// ---- the picnic ----

TEST(GardenPicnic, EachItemGoesBackWhenLetGoShortAndHopsOntoItsFaintCopy) {
  // Pointers to members let the table be written before the garden exists; the loop binds them to
  // g. `tap` is the step in which the item can be taken. It rises by 2 from row to row because a
  // good drop adds 2, so each row's drop leads to the next row's step.
  struct Row {
    Sprite* Garden_View::*item;
    Sprite* Garden_View::*ghost;
    Vec2 place;
    int tap;
  } rows[] = {
      {&Garden_View::Basket, &Garden_View::Basket_Ghost, {681.598999f, 686.873169f}, 11},
      {&Garden_View::Radio, &Garden_View::Radio_Ghost, {105.599327f, 691.380188f}, 13},
      {&Garden_View::Bag, &Garden_View::Bag_Ghost, {39.599365f, 563.38031f}, 15},
      {&Garden_View::Juice_Box, &Garden_View::Juice_Box_Ghost, {693.59906f, 535.436584f}, 17},
      {&Garden_View::Water_Bottle, &Garden_View::Water_Bottle_Ghost, {45.59935f, 412.845154f}, 19},
      {&Garden_View::Mobile, &Garden_View::Mobile_Ghost, {68.399368f, 249.690277f}, 21},
      {&Garden_View::Headphones, &Garden_View::Headphones_Ghost, {643.199036f, 187.493149f}, 23},
  };
  // Each item in turn waits at this point, and springs back to it when it is let go short.
  const Vec2 spot{384, 116.281898f};
  Garden p;
  p.Clean_Up();
  Garden_View* g = p.g;
  // The first move after the sweep bursts its patches once more; let that pass first.
  p.drag(Vec2{700, 900}, Vec2{710, 900});
  p.wait(0.1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tap);
    Sprite* item = g->*r.item;
    Sprite* ghost = g->*r.ghost;
    ASSERT_EQ(p.step(), r.tap);
    expect_at(item->position(), spot);
    EXPECT_FALSE(ghost->visible());
    // Let go short of its copy: back to the spot, the copy hidden again.
    const auto m = p.mark();
    // The touch is played as separate down, move and up calls because the copy has to be checked
    // while the finger is still down. The single frame run in between is why the return sound
    // below is expected at 1/60 s and not at 0.
    p.h.down(centre(item));
    EXPECT_TRUE(ghost->visible());
    p.game.frames(1);
    p.h.move({384, 400});
    p.h.up({384, 400});
    EXPECT_EQ(p.step(), r.tap);
    EXPECT_FALSE(ghost->visible());
    // The step has not moved, so the same item can be dragged again below, but only once it is
    // back on the spot.
    p.wait(0.55);
    expect_at(item->position(), spot);
    expect_heard(p.heard_since(m), {{0, "button_touch123.mp3"}, {1.0 / 60, "general_tools_back_to_place.mp3"}});
    // Onto its copy: it hops to its place and the next thing comes in.
    const auto drop = p.mark();
    p.drag(item, ghost);
    EXPECT_EQ(p.step(), r.tap + 2);
    // The landing comes 1 s after the drop sound; the extra 0.05 s puts the check a few frames
    // past it, so that it does not hang on the exact frame.
    p.wait(1.05);
    expect_at(item->position(), r.place);
    EXPECT_FALSE(ghost->visible());
    // A used copy is not just hidden but parked far from the items' places.
    EXPECT_EQ(ghost->position(), (Vec2{2000, 2000}));
    EXPECT_EQ(g->Last_Burst->position(), r.place);
    EXPECT_EQ(g->Last_Burst->scale(), 0.25f);
    // Together with the wait above this makes 2.1 s, past the tool sound at 2 s. The next pass of
    // the loop relies on it, since it expects the next item to be on the spot already.
    p.wait(1.05);
    // Timing from the drop sound leaves out the touch sound and the length of the drag. Any praise
    // clip counts as "praise", so it does not matter which one was picked.
    expect_heard(from_first(p.heard_since(drop), "open_the_popup.mp3"),
                 {{0, "open_the_popup.mp3"}, {1, "particles_sound.mp3"}, {1.25, "praise"}, {2, "tool_aayu.mp3"}});
    EXPECT_FALSE(g->Hint_Hand->visible());  // no hint all through the picnic
  }
  // The last item was taken at step 23, so the step is now 25 and the arrow has come in where the
  // player can tap it.
  expect_at(g->Arrow_Button->position(), {700.79895f, 959.915344f});
  // The arrow brings the mother in, with one tool sound, and her first wish.
  const auto m = p.mark();
  p.tap(g->Arrow_Button);
  EXPECT_EQ(p.step(), 26);
  p.wait(1.05);
  expect_at(g->Mom_Skeleton->position(), {385.199188f, 302.873352f});
  EXPECT_EQ(g->Mom_Skeleton->track(0)->animation, "Normal_animation");
  EXPECT_TRUE(g->Bubble.Picture->visible());
  EXPECT_TRUE(g->Bubble.Wishes[Garden_View::Wish_Water]->visible());
  p.wait(1.1);
  expect_at(g->Glass_Frames[0]->position(), {316.799225f, 214.53537f});
  EXPECT_EQ(p.step(), 27);
  // expect_heard also compares the number of sounds, so a second tool sound during these 2.15 s
  // would fail here.
  expect_heard(p.heard_since(m), {{0, "button_touch123.mp3"}, {1, "tool_aayu.mp3"}});
}

// ---- the mother's first wishes ----

TEST(GardenWishes, TheWaterPoursFrameByFrameAndTheMotherDrinksIt) {
  Garden p;
  p.Clean_Up();
  p.Pack_Picnic();
  Garden_View* g = p.g;
  auto m = p.mark();
  p.drag(g->Water_Bottle, g->Glass_Frames[0]);
  ASSERT_EQ(p.step(), 29);
  // The mark lies before the drag, so the pouring is timed from the drop sound instead; the
  // offsets below then do not depend on how long the drag took.
  double t0 = first_heard("open_the_popup.mp3", m.records);
  // Each pouring frame shows for 0.2 s, starting 1 s after the drop, and the samples fall
  // mid-frame: 1.1 s is frame 1, 1.3 s frame 2, up to 2.7 s for frame 9. The glass fills in step
  // but stops at frame 8. The bottle itself is hidden while its pouring frames stand in for it.
  struct Pouring {
    double t;
    int bottle_frame, glass_frame;
    bool bottle;
  } pouring[] = {
      {0.5, 0, 1, true},  {1.1, 1, 1, false}, {1.3, 2, 2, false}, {1.5, 3, 3, false}, {1.7, 4, 4, false},
      {1.9, 5, 5, false}, {2.1, 6, 6, false}, {2.3, 7, 7, false}, {2.5, 8, 8, false}, {2.7, 9, 8, false},
      {2.9, 0, 8, true},  {4.35, 0, 8, true},
  };
  // until() only runs forward, so the rows have to stay in order of time.
  for (const Pouring& row : pouring) {
    SCOPED_TRACE(row.t);
    until(p, t0, row.t);
    EXPECT_EQ(showing(g->Bottle_Pour_Frames), one(row.bottle_frame));
    EXPECT_EQ(showing(g->Glass_Frames), one(row.glass_frame));
    EXPECT_EQ(g->Water_Bottle->visible(), row.bottle);
  }
  // This is the bottle's place from the picnic, so it has gone home after pouring.
  expect_at(g->Water_Bottle->position(), {45.59935f, 412.845154f});
  EXPECT_TRUE(g->Hint_Hand->visible());
  until(p, t0, 4.45);
  EXPECT_EQ(p.step(), 30);
  expect_heard(from_first(p.heard_since(m), "open_the_popup.mp3"),
               {{0, "open_the_popup.mp3"}, {1, "pouring123.mp3"}, {2.8, "particles_sound.mp3"}, {3.05, "praise"}});

  m = p.mark();
  // Index 7 is the eighth frame, the full glass that the pouring ended on. The mother's first
  // drinking frame serves as the target even though it is not showing yet.
  p.drag(g->Glass_Frames[7], g->Drink_Frames[0]);
  ASSERT_EQ(p.step(), 32);
  t0 = first_heard("open_the_popup.mp3", m.records);
  // Three phases are sampled here: the drinking frames from 1 s, the yoga mood by 4.05 s, and the
  // next wish by 9.05 s. The 8.95 and 9.05 s rows bracket the 9 s change from yoga back to normal.
  // The empty glass stays visible to the end, as it is moved away and not hidden.
  struct Drinking {
    double t;
    int frame;
    bool full_glass;
    std::string mood;
    bool wish;
  } drinking[] = {
      {0.5, 0, true, "", false},         {1.1, 1, false, "", false},       {1.3, 2, false, "", false},
      {1.9, 5, false, "", false},        {2.3, 7, false, "", false},       {2.5, 8, false, "", false},
      {4.05, 8, false, "Yoga_animation", false}, {8.95, 8, false, "Yoga_animation", false},
      {9.05, 8, false, "Normal_animation", true},
  };
  for (const Drinking& row : drinking) {
    SCOPED_TRACE(row.t);
    until(p, t0, row.t);
    EXPECT_EQ(showing(g->Drink_Frames), one(row.frame));
    EXPECT_EQ(g->Glass_Frames[7]->visible(), row.full_glass);
    EXPECT_EQ(mood(p), row.mood);
    EXPECT_EQ(g->Bubble.Picture->visible(), row.wish);
    EXPECT_EQ(g->Bubble.Wishes[Garden_View::Wish_Radio]->visible(), row.wish);
  }
  EXPECT_LT(g->Drink_Frames[7]->bounding_box().max_x(), 0);  // the empty glass went off to the left
  // Her normal animation started on track 0 when she came in; now it runs on track 1, where mood()
  // finds it, and track 0 is empty.
  EXPECT_EQ(g->Mom_Skeleton->track(0), nullptr);
  until(p, t0, 9.15);
  EXPECT_EQ(p.step(), 33);
  expect_heard(from_first(p.heard_since(m), "open_the_popup.mp3"),
               {{0, "open_the_popup.mp3"}, {1, "drink_syrup.mp3"}, {2.5, "particles_sound.mp3"}, {2.75, "praise"},
                {3.5, "Pachhu_gayu.mp3"}, {4, "Breath.mp3"}, {6.5, "Breath.mp3"}});
}

TEST(GardenWishes, TheRadioPlaysItsTuneTwiceWhileItBounces) {
  Garden p;
  p.Clean_Up();
  p.Pack_Picnic();
  p.Serve_Water();
  Garden_View* g = p.g;
  // A tap takes no frames, unlike a drag, so the mark's clock can serve directly as the start of
  // the timings below.
  const auto m = p.mark();
  p.tap(g->Radio);
  ASSERT_EQ(p.step(), 34);
  // The radio swaps between narrow and wide once a second. The second tune starts the bounce
  // afresh at 3.01 s, so its first extreme is due at 4.01 s and has the same shape as the one at 3
  // s.
  struct Bounce {
    double t;
    float sx, sy;
    bool notes;
  } bounces[] = {{1, 0.9f, 1.1f, true}, {2, 1.1f, 0.9f, true}, {3, 0.9f, 1.1f, true},
                 {4.01, 0.9f, 1.1f, true}, {5.01, 1.1f, 0.9f, true}, {6.05, 1, 1, false}};
  for (const Bounce& b : bounces) {
    SCOPED_TRACE(b.t);
    until(p, m.clock, b.t);
    EXPECT_NEAR(g->Radio->scale_x(), b.sx, 0.01);
    EXPECT_NEAR(g->Radio->scale_y(), b.sy, 0.01);
    EXPECT_EQ(g->Music_Notes->visible(), b.notes);
    // The last row is left out because the turn passes to the headphones by 6.15 s. The early taps
    // must also be silent: the list of sounds below has only the radio's own touch sound.
    if (b.t < 6) {
      p.tap(g->Headphones);  // too early: still the radio's turn
      EXPECT_EQ(p.step(), 34);
    }
  }
  EXPECT_EQ(g->Radio->scale_x(), 1);
  until(p, m.clock, 6.15);
  EXPECT_EQ(p.step(), 35);
  // The praise is due at 6.25 s, so the run has to go past it before the sounds are compared.
  until(p, m.clock, 6.3);
  // A time is rounded up to the frame that reaches it: 0.01 s is 0.6 of a frame, so the first tune
  // is expected in frame 1, one after the tap.
  expect_heard(p.heard_since(m), {{0, "button_touch123.mp3"},
                                  {0.01, "Sleeping_Music.mp3"},
                                  {3.01, "Sleeping_Music.mp3"},
                                  {6, "particles_sound.mp3"},
                                  {6.25, "praise"}});
}

TEST(GardenWishes, TheLullabyLoopsFromTheHeadphonesUntilThePainsStopItByItsId) {
  Garden p;
  p.Clean_Up();
  p.Pack_Picnic();
  p.Serve_Water();
  p.Play_Radio();
  Garden_View* g = p.g;
  const auto m = p.mark();
  p.Put_On_Headphones();
  ASSERT_EQ(p.step(), 38);
  const auto lullabies = times_of("Sleeping_Music.mp3", m.records, m.clock);
  // More than 6 s have passed since the headphones went on, so a single start shows that the
  // lullaby goes on by looping and is not played again.
  ASSERT_EQ(lullabies.size(), 1u);
  platform::EffectId id = 0;
  // A play record holds the file, the effect id and the loop flag, in that order. The id is kept
  // so that this one playback can be followed through the later stages, apart from the radio's
  // earlier use of the same file.
  for (const auto& e : events({"audio"}, m.records))
    if (e.name == "effect_play" && e.args.at(0) == "Sleeping_Music.mp3") {
      EXPECT_EQ(e.args.at(2), "true");
      id = static_cast<platform::EffectId>(std::stoul(e.args.at(1)));
    }
  expect_at(g->Headphones_On->position(), {389.999146f, 467.831055f});
  EXPECT_TRUE(g->Music_Notes->visible());
  p.Make_Sandwich();
  p.Make_Juice();
  EXPECT_EQ(platform::Audio::get().effect_state(id), platform::Playback::playing);
  const auto drunk = p.mark();
  p.drag(g->Juice_Bottle, g->Mouth_Zone);
  ASSERT_EQ(p.step(), 71);
  const double t0 = first_heard("open_the_popup.mp3", drunk.records);
  // The samples at 7.95 and 8.05 s bracket the pains at 8 s, which end the lullaby and change the
  // mood together.
  until(p, t0, 7.95);
  EXPECT_EQ(platform::Audio::get().effect_state(id), platform::Playback::playing);
  EXPECT_EQ(mood(p), "Yoga_animation");
  until(p, t0, 8.05);
  EXPECT_EQ(platform::Audio::get().effect_state(id), platform::Playback::none);
  // calls_on matches the id as the call's only argument, so "stop" here means that this effect was
  // stopped by name and not swept up in a general stop.
  EXPECT_EQ(calls_on(id, m.records), (std::vector<std::string>{"play", "resume", "stop"}));
  EXPECT_EQ(mood(p), "Pain_animation");
  EXPECT_FALSE(g->Music_Notes->visible());
  EXPECT_TRUE(g->Bubble.Wishes[Garden_View::Wish_Mobile]->visible());
  until(p, t0, 9.05);
  EXPECT_LT(g->Headphones_On->bounding_box().max_y(), 0);  // fallen off, below the window
  // The bottle ends at the place where the juice box was put during the picnic.
  expect_at(g->Juice_Bottle->position(), {693.59906f, 535.436584f});
  until(p, t0, 8.15);
  EXPECT_EQ(p.step(), 72);
  expect_heard(from_first(p.heard_since(drunk), "open_the_popup.mp3"),
               {{0, "open_the_popup.mp3"}, {1, "drink_syrup.mp3"}, {3, "Breath.mp3"}, {5.5, "Breath.mp3"},
                {8, "allien_pain_1.mp3"}});
}

// ---- the sandwich ----

TEST(GardenSandwich, EachToppingInTurnWithItsReturnsThenTheTopBreadAndTheMeal) {
  Garden p;
  p.Clean_Up();
  p.Pack_Picnic();
  p.Serve_Wishes();
  Garden_View* g = p.g;
  Sandwich_Stack& s = g->Sandwich;
  ASSERT_EQ(p.step(), 38);
  auto m = p.mark();
  p.tap(g->Basket);
  EXPECT_EQ(p.step(), 39);
  EXPECT_TRUE(g->Dim_Back->visible());
  p.wait(1.05);
  EXPECT_EQ(s.Sandwich_Popup->scale(), 1);
  EXPECT_EQ(s.Bread_Top->scale(), 1);
  expect_at(s.Butter->position(), {722.398987f, 697.690063f});
  // Both sounds belong to the frame of the tap; expect_heard sorts sounds of one frame by name, so
  // their order within it is not checked.
  expect_heard(p.heard_since(m), {{0, "button_touch123.mp3"}, {0, "tool_aayu.mp3"}});

  // `topping` is what the finger takes, `copy` is the layer that moves, and `home` is where the
  // copy returns. `ready` is the step that accepts the topping. It goes up by 3 each time: butter
  // is ready at 39, its drop gives 41, and the pause after it ends at 42, the cucumber's turn.
  struct Row {
    Sprite* Sandwich_Stack::*topping;
    Sprite* Sandwich_Stack::*copy;
    Vec2 home;
    int ready;
  } rows[] = {
      {&Sandwich_Stack::Butter, &Sandwich_Stack::Butter_Layer, {722.398987f, 697.690063f}, 39},
      {&Sandwich_Stack::Cucumber_Slice, &Sandwich_Stack::Cucumber_Layer, {722.398987f, 576.901428f}, 42},
      {&Sandwich_Stack::Salad_Slice, &Sandwich_Stack::Salad_Layer, {722.398987f, 447.098633f}, 45},
      {&Sandwich_Stack::Tomato_Slice, &Sandwich_Stack::Tomato_Layer, {719.998962f, 325.408539f}, 48},
  };
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.ready);
    Sprite* topping = s.*r.topping;
    Sprite* copy = s.*r.copy;
    ASSERT_EQ(p.step(), r.ready);
    // A tap without a move shows the copy and sends it straight back.
    m = p.mark();
    p.tap(topping);
    EXPECT_EQ(p.step(), r.ready);
    EXPECT_TRUE(copy->visible());
    p.wait(0.55);
    EXPECT_FALSE(copy->visible());
    expect_at(copy->position(), r.home);
    // No frame runs between down and up in a tap, so the return sound falls in the same frame as
    // the touch, unlike in the picnic test.
    expect_heard(p.heard_since(m), {{0, "button_touch123.mp3"}, {0, "general_tools_back_to_place.mp3"}});
    // So does a drag let go short of the bread.
    p.drag(topping, {500, 800});
    EXPECT_EQ(p.step(), r.ready);
    p.wait(0.55);
    EXPECT_FALSE(copy->visible());
    // Only this topping counts now.
    if (i < 3) {
      // The next topping is tried out of turn twice: here while this one is still due, and again
      // in the pause after the drop. The last topping has no row after it.
      p.tap(s.*rows[i + 1].topping);
      EXPECT_EQ(p.step(), r.ready);
    }
    // Onto the bread: it jumps onto the stack and its check mark shows a second later.
    m = p.mark();
    p.drag(topping, s.Stack_Zone);
    EXPECT_EQ(p.step(), r.ready + 2);
    const double t0 = first_heard("open_the_popup.mp3", m.records);
    EXPECT_FALSE(s.Check_Marks[i]->visible());
    if (i < 3) {
      p.tap(s.*rows[i + 1].topping);  // during the pause after a drop
      EXPECT_EQ(p.step(), r.ready + 2);
    }
    until(p, t0, 1.05);
    expect_at(copy->position(), Sandwich_Stack::kStackPoint);
    EXPECT_TRUE(s.Check_Marks[i]->visible());
    EXPECT_EQ(g->Last_Burst->position(), (Vec2{327.599213f, 482.253571f}));
    // The topping has landed and has its check mark, but the pause still holds; the step moves on
    // only between 1.05 and 1.3 s after the drop.
    EXPECT_EQ(p.step(), r.ready + 2);
    until(p, t0, 1.3);
    EXPECT_EQ(p.step(), r.ready + 3);
  }
  // The top bread goes back with a spring and stays in sight; then onto the stack.
  p.drag(s.Bread_Top, {600, 150});
  EXPECT_EQ(p.step(), 51);
  p.wait(0.55);
  expect_at(s.Bread_Top->position(), {439.199158f, 335.324005f});
  EXPECT_TRUE(s.Bread_Top->visible());
  m = p.mark();
  p.drag(s.Bread_Top, s.Stack_Zone);
  ASSERT_EQ(p.step(), 53);
  const double t0 = first_heard("open_the_popup.mp3", m.records);
  // `eating` is the frame that shows, with 0 for none; each lasts half a second, so 3.25 s is
  // frame 1 and 5.25 s is frame 5. `panel_in` is true while the side panel's left edge is inside
  // the window's width of 768.
  struct Moment {
    double t;
    int eating;
    bool dim, panel_in, bubble;
    std::string mood;
  } meal[] = {
      {0.5, 0, true, true, false, "Normal_animation"}, {2.05, 0, true, false, false, "Normal_animation"},
      {2.95, 0, true, false, false, "Normal_animation"}, {3.25, 1, false, false, false, "Normal_animation"},
      {3.75, 2, false, false, false, "Normal_animation"}, {4.25, 3, false, false, false, "Normal_animation"},
      {4.75, 4, false, false, false, "Normal_animation"}, {5.25, 5, false, false, false, "Normal_animation"},
      {5.6, 0, false, false, false, "Yoga_animation"},   {10.45, 0, false, false, false, "Yoga_animation"},
      {10.55, 0, false, false, true, "Normal_animation"},
  };
  for (const Moment& mo : meal) {
    SCOPED_TRACE(mo.t);
    until(p, t0, mo.t);
    EXPECT_EQ(showing(g->Eating_Frames), one(mo.eating));
    EXPECT_EQ(g->Dim_Back->visible(), mo.dim);
    EXPECT_EQ(s.Side_Panel->bounding_box().min_x() < 768, mo.panel_in);
    EXPECT_EQ(g->Bubble.Wishes[Garden_View::Wish_Juice]->visible(), mo.bubble);
    // An empty track 1 and the normal animation on it count as the same mood here, so the table
    // needs only one name for both.
    EXPECT_EQ(mood(p) == "" ? "Normal_animation" : mood(p), mo.mood);
  }
  EXPECT_EQ(s.Sandwich_Popup->scale(), 0);
  EXPECT_EQ(s.Bread_Top->scale(), 0);
  EXPECT_TRUE(g->Hint_Hand->visible());
  EXPECT_EQ(g->Hint_Hand->position(), (Vec2{736.798889f, 488.563385f}));
  until(p, t0, 10.65);
  EXPECT_EQ(p.step(), 54);
  expect_heard(from_first(p.heard_since(m), "open_the_popup.mp3"),
               {{0, "open_the_popup.mp3"}, {1, "particles_sound.mp3"}, {1.25, "praise"},
                {3, "maker_eating_cake.mp3"}, {5.5, "Breath.mp3"}, {8, "Breath.mp3"}});
}

// ---- the phone call ----

TEST(GardenPhone, OnlyKeyNineThreeTimesThenTheCallKeyAndTheAmbulanceComes) {
  Garden p;
  p.Play_To(Stage::juice_drunk);
  Garden_View* g = p.g;
  ASSERT_EQ(p.step(), 72);
  // The phone takes the step from 72 to 74, the first one that accepts a digit.
  p.Open_Phone();
  EXPECT_TRUE(g->Phone_Screen->visible());
  EXPECT_EQ(g->Phone_Keys[11]->scale(), 1);
  ASSERT_EQ(p.step(), 74);
  auto dials = [&p](const Garden::Mark& m) { return times_of("Dial_Number.mp3", m.records, m.clock).size(); };
  // Steps 74, 76 and 78 take only key 9, once each; 80 only key 12.
  for (int digit = 0; digit < 3; ++digit) {
    SCOPED_TRACE(digit);
    const int ready = 74 + 2 * digit;
    auto m = p.mark();
    // Key numbers start at 1 and the array at 0, so key 9 is index 8. The call key, 12, is among
    // the wrong keys tried, so calling before all three digits are in must do nothing.
    for (int key = 1; key <= 12; ++key)
      if (key != 9) p.tap(g->Phone_Keys[key - 1]);
    EXPECT_EQ(p.step(), ready);
    EXPECT_EQ(dials(m), 0u);
    p.tap(g->Phone_Keys[8]);
    EXPECT_EQ(p.step(), ready + 1);
    EXPECT_TRUE(g->Shadow_Numbers[digit]->visible());
    EXPECT_FALSE(g->Number_Shadows[digit]->visible());
    p.tap(g->Phone_Keys[8]);  // again at once: nothing
    EXPECT_EQ(dials(m), 1u);
    // The two waits add up to 1.15 s, by which time the step has gone on by one more and the next
    // digit is accepted: 74 becomes 75 at the tap and then 76.
    p.wait(1.05);
    EXPECT_TRUE(g->Hint_Hand->visible());
    p.wait(0.1);
  }
  ASSERT_EQ(p.step(), 80);
  EXPECT_EQ(g->Hint_Hand->position(), (Vec2{499.199127f, 343.436768f}));
  p.tap(g->Phone_Keys[8]);  // a fourth 9
  EXPECT_EQ(p.step(), 80);
  const auto m = p.mark();
  p.tap(g->Phone_Keys[11]);
  EXPECT_EQ(p.step(), 81);
  EXPECT_EQ(Action_Var, 3);
  EXPECT_FALSE(g->Bubble.Picture->visible());
  // The rows at 7.95 and 9.05 s stand on either side of the phone closing. At 15.5 s the ambulance
  // is halfway through its drive, as -100 is the midpoint between -350 and 150.
  struct Moment {
    double t;
    bool phone;
    float keys;
    float ambulance_x;
  } call[] = {{7.95, true, 1, -350.000702f}, {9.05, false, 0, -350.000702f}, {15.5, false, 0, -100.000702f},
              {16.05, false, 0, 149.999298f}};
  for (const Moment& mo : call) {
    SCOPED_TRACE(mo.t);
    until(p, m.clock, mo.t);
    EXPECT_EQ(g->Phone_Screen->visible(), mo.phone);
    EXPECT_EQ(g->Dim_Back->visible(), mo.phone);
    EXPECT_NEAR(g->Phone_Keys[8]->scale(), mo.keys, 1e-4);
    EXPECT_NEAR(g->Ambulance->position().x, mo.ambulance_x, 1);
  }
  EXPECT_FALSE(g->Hint_Hand->visible());
  ASSERT_NE(p.h.find_one("View_End.plist"), nullptr);
  // The next button is checked a second after the cheer at 16 s, which also leaves time for the
  // praise at 16.25 s to be recorded.
  until(p, m.clock, 17.05);
  expect_at(g->Next_Button->position(), {303.60556f, 959.915344f});
  expect_heard(p.heard_since(m), {{0, "Dial_Number.mp3"},
                                  {1, "Calling.mp3"},
                                  {3, "Ambulance_Speech.mp3"},
                                  {8, "Ambulance.mp3"},
                                  {16, "particles_sound.mp3"},
                                  {16, "cheer.mp3"},
                                  {16.25, "praise"}});
  // Action_Var is a global and outlives this garden, so the 3 set by the call is cleared here to
  // keep it from carrying over into a later test in the same process.
  Action_Var = 0;
}

}  // namespace
