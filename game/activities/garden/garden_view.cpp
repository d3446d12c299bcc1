/*
 * Builds the garden's scene in `init` and gives the frame the list of steps that touches walk
 * through by `GenVar`. The makers create the nodes, many of them hidden or parked beside the
 * window, and the steps' callbacks later slide, show or swap them. The steps hold the addresses of
 * the node members, while the sweeping task and its finish list are given the nodes themselves and
 * so are filled after the nodes exist. The scheduled methods change the mother's mood, puff dust
 * and run the lullaby, whose start and stop share one sound id.
 */
#include "game/activities/garden/garden_view.h"

#include "game/activities/garden/garden_tables.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/app/mood.h"
#include "game/app/sounds.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace garden;

namespace {

// One beat lasts 1 s, half out to `grown` and half back to `rest`, and repeats for as long as the
// node runs it.
Act Pulse(float grown, float rest) {
  return act::repeat_forever(act::sequence(act::scale_to(0.5f, grown), act::scale_to(0.5f, rest)));
}

// The six wishes, in the order of `Garden_View::Wish`.
const char* const kWishes[] = {"water_bottle_panel.png",   "radio.png",
                               "headphone_panel.png",      "sandwaitch_eating_01.png",
                               "apple_juice_panel.png",    "think_popup_item_04.png"};
const Bubble_Look kBubbleLook{"thinking_popup.png", {517.199097f, 898.704041f}, {508.799103f, 914.027954f}, 1, 0.7f};

}  // namespace

Scene* Garden_View::make_scene() { return Make_Scene<Garden_View>("Garden_View"); }

// The order matters: the helpers for the sandwich, the mixer and the sweeping are handed nodes
// that earlier calls have made. The opening animations are started last, when everything they move
// exists.
bool Garden_View::init() {
  // When the frame's own set-up fails nothing of the garden is made, and the caller gets false.
  if (!Prologue()) return false;
  const Sprite_Row scenery[] = {
      {&Garden_Back, "garden_bg_02.png", {384, 512}},
      {&Ambulance, "ambulance.png", {149.999298f, 818.47876f}},
      {&Garden_Front, "garden_bg_01.png", {384, 512}},
  };
  Make_Sprites(this, scenery);
  // Made at its final place and then shifted 500 left, where it waits until `Call_The_Ambulance`
  // drives it in.
  Ambulance->set_position(Ambulance->position() - Vec2{500, 0});
  Make_Frame_Buttons();
  Make_Sprite(this, {&Arrow_Button, "next0.png", {1200.79895f, 959.915344f}});
  Arrow_Button->set_global_z(1);
  // The arrow beats from the start, though it waits at x 1200.8 until `Place_Picnic_Item` slides
  // it in by 500 after the last item.
  Arrow_Button->run(Pulse(0.9f, 1));
  Make_Clean_Up();
  Make_Picnic_Ghosts_And_First_Items();
  Make_Mother();
  Make_Series(this, {Eating_Frames, "sandwaitch_eating_0%d.png", {392.39917f, 687.774597f}, 1, true, false});
  // Items 0 to 4 are made earlier, before the mother; with these two the picnic's seven items are
  // complete.
  for (int n : {5, 6}) Make_Picnic_Item(n);
  Make_Sprite(this, {&Headphones_On, "headphone_use.png", {643.199036f, 187.493149f}, 1, false, false});
  Make_Wishes();
  Make_Sprite(this, {&Dim_Back, "deckey_clean_bg.png", {384, 512}, 1, false, false, 10});
  // Takes the `Basket` node, so the picnic items must have been made before this.
  Sandwich.Make(Basket, "sandwitch_popup_bg.png");
  Sandwich.hooks.opened = [this] { Sandwich_Opened(); };
  Sandwich.hooks.served = [this] { Sandwich_Served(); };
  Mixer.Attach({this},
               Mixer_Setup{23, 10, {{265.199249f, 946.47876f}, {500.399109f, 940.168762f}}, {134, 384, 634}});
  // The mixer calls back while it makes its own nodes, so that the bottle's parts get their place
  // among them.
  Mixer.Make_Nodes([this] { Make_Bottle_Parts(); });
  // `Glass_Top` is made by the callback above; set any earlier, the target would still be null.
  Mixer.Pour_Target = Glass_Top;
  Mixer.On_Pour = [this] { Juice_Poured(); };
  Make_Phone();
  Make_Zones();
  Progress_Back = Make_Progress_Back(this);
  Progress_Bar = Make_Rub_Bar(this);
  Make_Hint_Hand();
  Make_Steps();

  // The sweeping step was given only the address of `Sweep_Task`, so the task can be filled in
  // after `Make_Steps`.
  Sweep_Task.bar = Progress_Bar;
  Sweep_Task.k = -2.94;
  // The same id is given to the sweeping step as its `loop_id`, so the task and the step work on
  // one sound.
  Sweep_Task.loop_effect = &Sweep_Sound_Id;
  // Each patch is entered twice under its area: as a target to be swept, with the picture that
  // goes with it, and as a finish entry that hides its pointing hand.
  for (int i = 0; i < 3; ++i) {
    Sweep_Task.targets.push_back({Sweep_Areas[i], {Dust_Patches[i]}, false});
    Patch_Finish.push_back({Sweep_Areas[i], kPatches[i].area, {Dust_Patches[i]},
                            [this, i] { Sweep_Hands[i]->set_visible(false); }});
  }

  // Both halves of the dustbin slide from x 1184 to 384 with equal moves, so they stay together;
  // `Trash_Done` sends them out again.
  Dustbin_Top->run(act::move_by(1, Design_Point(-800, 0)));
  Dustbin_Back->run(act::move_by(1, Design_Point(-800, 0)));
  Trash->Schedule_Pulses(1);
  // The hint waits for the dustbin, which takes 1 s to come in.
  Hint_After(1);
  Schedule(Effect_Method::ToolCome_Sound, 0.01f);
  Listen_Frame();
  return true;
}

// Only the dustbin, the trash and the dust patches belong to the first step; the hands, the brooms
// and the mat are made hidden or parked for later ones.
void Garden_View::Make_Clean_Up() {
  for (int i = 0; i < 3; ++i)
    Make_Sprite(this, {&Dust_Patches[i], Series("dust_0%d.png", i + 1).c_str(), kPatches[i].picture, 1, true});
  for (int i = 0; i < 3; ++i) Sweep_Areas[i] = Make_Hit_Zone(this, kPatches[i].area, kPatches[i].sx, kPatches[i].sy);
  for (int i = 0; i < 3; ++i) {
    // Hidden until `Trash_Done` shows the three hands, 3 s after the last bit of trash is in.
    Sprite* hand = Make_Sprite(this, {&Sweep_Hands[i], "Hand_Indicator.png", kPatches[i].area, 0.5f, true, false});
    hand->set_rotation(-135);
    // The two moves cancel out, so the hand comes back to its start every second and doesn't
    // drift.
    hand->run(act::repeat_forever(
        act::sequence(act::move_by(0.5f, Design_Point(20, 20)), act::move_by(0.5f, Design_Point(-20, -20)))));
  }
  // The dustbin is two pictures: the back and the trash have z 1 and the top has z 6, so a bit
  // dropped in is seen inside it.
  Make_Sprite(this, {&Dustbin_Back, "dustbin_back.png", {1184, -20}, 0.65f, false, true, 1, 255, {0.5f, 0.1f}});
  std::vector<Pulse_Item> items;
  for (int k = 1; k <= 8; ++k) {
    Make_Sprite(this, {&Garbage[k - 1], Series("garbage_0%d.png", k).c_str(), kTrashHomes[k - 1], 1, false, true, 1,
                       255, {1, 0.5f}});
    items.push_back({Garbage[k - 1], kTrashHomes[k - 1], 1.1f, 1.0f, k == 4});
  }
  Make_Sprite(this, {&Dustbin_Top, "dustbin_top.png", {1184, -20}, 0.65f, false, true, 6, 255, {0.5f, 0.1f}});
  // `Trash` works on the view's own `Trash_Flags` through a span, the array that `locked_by` also
  // gives out.
  Trash = std::make_unique<Pulse_Items>(
      this, std::move(items), std::span<int>(Trash_Flags),
      Pulse_Container{Container::dustbin, Dustbin_Back, Dustbin_Top, {391.199188f, 324.507141f}, true});

  // Two sprites of one picture. The lying broom waits at x 1190, exactly 800 right of
  // `kBroomPlace`, and `Trash_Done` slides it there; the held one is hidden at that place. The
  // first mat frame waits 800 right of the other five in the same way.
  const Sprite_Row brooms[] = {
      {&Broom_Lying, "jadu.png", {1189.999146f, 292.957886f}, 1, false, true, 0, 255, {0.5f, 0.8f}},
      {&Broom_Held, "jadu.png", {389.999146f, 292.957886f}, 1, false, false, 0, 255, {0.5f, 0.8f}},
      {&Mat_Frames[0], "mat_ani_01.png", {1184, 384.000061f}},
  };
  Make_Sprites(this, brooms);
  // `Mat_Frames[i]` holds picture i + 1: the span starts at index 1, so the numbering has to start
  // at 2.
  Make_Series(this, {.members = std::span(Mat_Frames).subspan(1), .format = "mat_ani_0%d.png", .at = {384, 384.000061f},
                     .shown = false, .first = 2});
}

// Fills the member that the table row points to. The item is parked at x 1184, and a move of -800
// brings it to `kPicnicSpot`; `Place_Picnic_Item` makes that move for the next item.
void Garden_View::Make_Picnic_Item(int n) {
  const Picnic_Row& row = kPicnic[n];
  Make_Sprite(this, {&(this->*row.item), row.picture, kPicnicParked, row.scale});
}

// The ghosts stand at the items' final places, hidden and at opacity 100 of 255. Each is shown
// only while its item is dragged, and is also the target of that drag.
void Garden_View::Make_Picnic_Ghosts_And_First_Items() {
  for (const Picnic_Row& row : kPicnic)
    Make_Sprite(this, {&(this->*row.ghost), row.picture, row.place, row.scale, false, false, 0, 100});
  for (int n : {0, 1, 2, 3}) Make_Picnic_Item(n);
  // Stands hidden on `kJuiceBoxPlace`, to take over from the box once the juice is poured.
  Make_Sprite(this, {&Juice_Bottle, "apple_juice_panel.png", {693.59906f, 535.436584f}, 1, false, false});
  Make_Picnic_Item(4);
}

void Garden_View::Make_Mother() {
  Make_Skeleton(this, {&Mom_Skeleton, "Mom_animation.json", "Mom_animation.atlas", {385.199188f, 302.873352f}, {1, 1},
                       0.2f, "Normal_animation"});
  // She waits 800 window units right of her place.
  Mom_Skeleton->set_position(Mom_Skeleton->position() + Vec2{800, 0});
}

// The first glass waits at x -183.2; `Call_The_Mother` moves it by 500 to 316.8, the x of the
// fuller glasses and of `kFullGlass`. A change to one of these needs the others changed too.
void Garden_View::Make_Wishes() {
  Make_Particle(this, {&Music_Notes, "music_node_white.plist", {164.399307f, 714.816833f}, 1, false, false, 9});

  Bubble.Make(this, kBubbleLook, kWishes);

  Make_Series(this, {Bottle_Pour_Frames, "water_bottle_ani_0%d.png", {403.199188f, 338.929657f}, 1, true, false});
  // The empty glass waits left of the window; the fuller ones stand where it is filled.
  Make_Sprite(this, {&Glass_Frames[0], "glass_water_ani_01.png", {-183.200775f, 214.53537f}, 1, true});
  const Series_Row frames[] = {
      {.members = std::span(Glass_Frames).subspan(1), .format = "glass_water_ani_0%d.png",
       .at = {316.799225f, 214.53537f}, .per_axis = true, .shown = false, .first = 2},
      {.members = Drink_Frames, .format = "drink_water_ani_0%d.png", .at = {392.39917f, 703.999939f}, .per_axis = true,
       .shown = false},
  };
  Make_Series(this, frames);
}

// The glass, the cap and the stick start below the window. The juice is anchored at its bottom
// edge with scale 0, so it grows upwards like a filling bottle.
void Garden_View::Make_Bottle_Parts() {
  // Made by the mixer among its own nodes, between its panel and its base.
  const Sprite_Row parts[] = {
      {&Glass_Back, "glass_back.png", {610.799011f, -393.633575f}, 1, false, true, 10},
      {&Juice_Back, "apple_juice_back.png", {610.799011f, 40.563572f}, 0, false, true, 10, 255, {0.5f, 0}},
      {&Glass_Top, "glass_top.png", {610.799011f, -393.633575f}, 1, false, true, 10},
      {&Juice_Cap, "juice_cap.png", {531.599121f, -444.112427f}, 1, false, true, 10},
      {&Orange_Stick, "orange_stick.png", {531.599121f, -444.112427f}, 1, false, true, 10},
  };
  Make_Sprites(this, parts);
}

void Garden_View::Make_Phone() {
  Make_Sprite(this, {&Phone_Screen, "mobile00.png", {384, 512}, 1, false, false, 10});
  for (int k = 1; k <= 12; ++k) {
    // Keys fill the rows from the left: key 9 gives column 8 % 3 = 2 and row 8 / 3 = 2, counted
    // from 0, the third key of the third row.
    const Vec2 at{kKeyColumns[(k - 1) % 3], kKeyRows[(k - 1) / 3]};
    Make_Sprite(this, {&Phone_Keys[k - 1], Series("mobile_number_0%d.png", k).c_str(), at, 0, true, true, 10});
  }
  // An empty place and a dialled digit share each spot. The first is visible at scale 0 until the
  // phone opens, the second has full scale but is hidden until `Dial` swaps them.
  for (int d = 0; d < 3; ++d)
    Make_Sprite(this, {&Number_Shadows[d], "number_shadow.png", kDigitPlaces[d], 0, true, true, 10});
  for (int d = 0; d < 3; ++d)
    Make_Sprite(this, {&Shadow_Numbers[d], "shadow_number.png", kDigitPlaces[d], 1, true, false, 10});
}

// `Head_Zone` and `Mouth_Zone` are the drop targets for the headphones and the juice bottle.
// `Broom_Probe` goes with the held broom, and `Sweep_Complete` parks it far outside the window.
void Garden_View::Make_Zones() {
  const Probe_Row zones[] = {
      {&Broom_Probe, {383.999176f, 54.084747f}, {0.5f, 0.5f}},
      {&Head_Zone, {392.39917f, 429.070496f}},
  };
  Make_Probes(this, zones);
  Sandwich.Make_Zone();
  Make_Probe(this, {&Mouth_Zone, {391.199188f, 713.013977f}});
  Mixer.Make_Button_Zone();
  Mixer.Make_Jar_Zones();
}

// ---- the garden's own scheduled methods ----

std::span<const SetterCase> Garden_View::setter_cases() const { return Setters(); }
std::span<const HintCase> Garden_View::hint_cases() const { return Hints(); }
std::span<const BurstCase> Garden_View::burst_cases() const { return Bursts(); }
// For any n but 2 the span is empty; for 2 it is the live array, not a copy.
std::span<int> Garden_View::locked_by(int n) { return n == 2 ? std::span<int>(Trash_Flags) : std::span<int>(); }

void Garden_View::Normal_Animation(float) { Skeleton_Mood(Mom_Skeleton, "Normal_animation"); }
void Garden_View::Yoga_Animation(float) { Skeleton_Mood(Mom_Skeleton, "Yoga_animation"); }
// Unlike the other two moods, this one also plays a sound at the moment it is set.
void Garden_View::Pain_Animation(float) {
  Play_Effect("allien_pain_1.mp3");
  Skeleton_Mood(Mom_Skeleton, "Pain_animation");
}

// Runs once a second between `Take_Broom` and the broom's release or the end of the sweeping. Each
// call makes a new puff, and `Broom_Puff` points to the latest.
void Garden_View::BroomParticle_Method(float) {
  // At the broom's head, in window units from where the broom is now.
  Make_Particle(this, {&Broom_Puff, "broomDust15.plist", {}, 1, false, true, 2})
      ->set_position(Broom_Held->position() + Vec2{-70, -250});
}

// The sound loops, so its id must be kept: `STOP_SleepingMusic_Var_Method` has no other way to
// find it.
void Garden_View::SleepingMusic_Var_Method(float) {
  Lullaby_Sound_Id = Audio::get().effect_play("Sleeping_Music.mp3", true, 1, 0, 1);
  Audio::get().effect_resume(Lullaby_Sound_Id);
}

void Garden_View::STOP_SleepingMusic_Var_Method(float) { Audio::get().effect_stop(Lullaby_Sound_Id); }

// ---- the steps, in the order every touch walks them ----

void Garden_View::Make_Steps() {
  const auto own = [this](void (Garden_View::*m)()) { return Own(m); };
  // The numbers chain: a step's `busy`, `landed` or `done` value holds while its animations play,
  // and the next step is ready one higher, as 4 leads to 5 and 6 to 7. The picnic's numbers come
  // from its table.
  Add_Steps({
      // The clean-up.
      Own_Step{.began = [this](Vec2 p) { if (GenVar == 0) Trash->Pick(p); },
               .moved = [this](Vec2 p) {
                 // The test runs on every move, so the step can finish in the middle of a drag,
                 // without waiting for the release.
                 Trash->Drag(p);
                 if (Trash->All_In()) Trash_Done();
               },
               .ended = [this](Vec2) { Trash->Release(); }},
      Rub_Step{.ready = 2, .grip = &Broom_Lying, .holding = 3, .task = &Sweep_Task, .done = 4,
               .home = {kBroomPlace, false, true, &Broom_Lying}, .held = &Broom_Held, .loop = "clean_floor.mp3",
               .loop_id = &Sweep_Sound_Id, .picked = own(&Garden_View::Take_Broom),
               .finish_tests = [this] { Rub_Finish_Tests(this, Patch_Finish); },
               .completed = own(&Garden_View::Sweep_Complete), .returned = own(&Garden_View::Let_Go_Of_Broom),
               .success = {.etc = 1, .hint = 3, .tool_back = 1, .tool_come = 2}, .probe = &Broom_Probe,
               .probe_offset = {0, -250}},
      Tap_Step{.ready = 5, .target = &Mat_Frames[0], .busy = 6, .success = {.hint = 1}, .then = [this] { Unroll_Mat(0); }},
      Tap_Step{.ready = 7, .target = &Mat_Frames[1], .busy = 8, .success = {.hint = 1}, .then = [this] { Unroll_Mat(1); }},
      Tap_Step{.ready = 9, .target = &Mat_Frames[3], .busy = 10, .success = {.etc = 0.5f, .hint = 2},
               .then = [this] { Unroll_Mat(2); }},
  });
  // The picnic.
  for (std::size_t n = 0; n < std::size(kPicnic); ++n) {
    const Picnic_Row& row = kPicnic[n];
    // The address of the member, not of a local, so the callbacks may copy it and still find the
    // ghost when they run long after this loop.
    Sprite** ghost = &(this->*row.ghost);
    Add_Steps({Drag_Step{.ready = row.tap, .grip = &(this->*row.item), .holding = row.tap + 1, .target = ghost,
                         .landed = row.tap + 2, .home = {kPicnicSpot}, .success = {.etc = 1, .hint = 2},
                         .picked = [ghost] { (*ghost)->set_visible(true); },
                         .landed_then = [this, n] { Place_Picnic_Item(n); },
                         .returned = [ghost] { (*ghost)->set_visible(false); }}});
  }
  Add_Steps({
      Tap_Step{.ready = 25, .target = &Arrow_Button, .busy = 26, .success = {.etc = 0.5f, .hint = 2},
               .then = own(&Garden_View::Call_The_Mother)},
      // Water, radio and headphones.
      Drag_Step{.ready = 27, .grip = &Water_Bottle, .holding = 28, .target = &Glass_Frames[0], .landed = 29,
                .home = {kBottlePlace}, .success = {.etc = 2.8f, .hint = 4.3f},
                .picked = [this] {
                  // The bottle and the pouring frames that replace it get the same z, so the swap
                  // in `Pour_Water` doesn't change the layer.
                  Water_Bottle->set_z(6);
                  for (Sprite* f : Bottle_Pour_Frames) f->set_z(6);
                },
                .landed_then = own(&Garden_View::Pour_Water)},
      Drag_Step{.ready = 30, .grip = &Glass_Frames[7], .holding = 31, .target = &Drink_Frames[0], .landed = 32,
                .home = {kFullGlass}, .success = {.etc = 2.5f, .hint = 9, .tool_back = 3.5f}, .picked = [this] { Glass_Frames[7]->set_z(7); },
                .landed_then = own(&Garden_View::Drink_Water)},
      Tap_Step{.ready = 33, .target = &Radio, .busy = 34, .success = {.etc = 6, .hint = 6}, .then = own(&Garden_View::Play_Radio)},
      Drag_Step{.ready = 35, .grip = &Headphones, .holding = 36, .target = &Head_Zone, .landed = 37,
                .home = {kHeadphonesPlace, false, true, &Headphones}, .held = &Headphones_On,
                .success = {.etc = 1.5f, .hint = 6},
                .picked = [this] { Headphones_On->set_z(8); }, .landed_then = own(&Garden_View::Headphones_On_Head)},
  });
  // The sandwich, the juice and the call.
  Add_Steps(Sandwich.Steps());
  // The mixer's steps go between this one, which ends at 55, and the bottle's, which starts at 69.
  Add_Steps({Tap_Step{.ready = 54, .target = &Juice_Box, .busy = 55, .success = {.hint = 2}, .then = own(&Garden_View::Open_Mixer)}});
  Add_Steps(Mixer.Steps());
  Add_Steps({
      Drag_Step{.ready = 69, .grip = &Juice_Bottle, .holding = 70, .target = &Mouth_Zone, .landed = 71,
                .home = {kJuiceBoxPlace}, .success = {.etc = 4, .hint = 8}, .picked = [this] { Juice_Bottle->set_z(16); },
                .landed_then = own(&Garden_View::Drink_Juice)},
      Tap_Step{.ready = 72, .target = &Mobile, .busy = 73, .success = {.etc = 0.5f, .hint = 1},
               .then = own(&Garden_View::Open_Phone)},
  });
  // Key 9 into digit places 1 to 3, then the call key.
  for (int digit = 0; digit < 3; ++digit)
    Add_Steps({Tap_Step{.ready = 74 + 2 * digit, .target = &Phone_Keys[8], .busy = 75 + 2 * digit,
                        .sound = "Dial_Number.mp3", .success = {.etc = 0.5f, .hint = 1},
                        .then = [this, digit] { Dial(digit); }}});
  // The digits take two steps each from 74, the last 78 and 79, so the call key begins at 80. It
  // is key 12, at index 11.
  Add_Steps({Tap_Step{.ready = 80, .target = &Phone_Keys[11], .busy = 81, .sound = "Dial_Number.mp3", .success = {.hint = 8},
                      .then = own(&Garden_View::Call_The_Ambulance)}});
}
