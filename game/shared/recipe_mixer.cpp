/*
 * Lays out the mixer popup and turns its drags and taps into timed sprite actions on the host
 * activity. Attach comes first, as everything else reads the host and the shifts; the node and
 * zone makers must have run before Open or a touch uses the sprites. Fruit progress is kept in
 * Fruit_Flags, but the drawn recipe is recorded just by which recipe sprites are opaque. Stages
 * follow the activity's step value, and within a stage the sprites are kept in time by matching
 * delays, not by completion callbacks.
 */
#include "game/shared/recipe_mixer.h"

#include <vector>

#include "game/shared/sprite_rows.h"
#include "game/frame/steps.h"
#include "game/app/globals.h"
#include "game/frame/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"
#include "platform/random.h"

using namespace platform;

namespace {

// A fruit's index here is its identity throughout: the homes, jar scales, flags, recipe rows and
// Recipe_Table use the same 0 to 5, so reordering one means reordering them all.
const char* const kFruitPictures[6] = {"banana_01.png", "banana_02.png", "banana_03.png",
                                       "banana_04.png", "banana_05.png", "banana_06.png"};
const char* const kBlendPictures[5] = {"fruit_mixer_ani_01.png", "fruit_mixer_ani_02.png", "fruit_mixer_ani_03.png",
                                       "fruit_mixer_ani_04.png", "fruit_mixer_ani_05.png"};
const char* const kJarPictures[6] = {"mixer_glass_ani_01.png", "mixer_glass_ani_02.png", "mixer_glass_ani_03.png",
                                     "mixer_glass_ani_04.png", "mixer_glass_ani_05.png", "mixer_glass_ani_06.png"};

const Vec2 kFruitHomes[6] = {{195.599289f, 719.323853f}, {377.999176f, 696.788635f}, {554.399109f, 728.337952f},
                             {169.19928f, 516.50708f},   {365.999176f, 472.338043f}, {572.399048f, 482.253571f}};
// The scale a fruit takes on its jump into the jar; 0 keeps its scale.
const float kFruitJarScale[6] = {0.9f, 0, 0, 0.7f, 0.85f, 0};

constexpr Vec2 kIntoJar{386.39917f, 150.535416f};
// Each lid point is the landing of one lid drag and the home of the other, so a lid let go too
// early returns to where that drag began.
constexpr Vec2 kLidOnJar{386.39917f, 228.957932f};
constexpr Vec2 kLidAtRest{137.999298f, 70.310104f};
constexpr Vec2 kJarHome{395.999176f, 119.88755f};

// The blend flip-book: each frame waits `start`, then shows `shows` times for 0.5 s, 0.5 s apart.
struct Blend_Frame {
  float start;
  int shows;
};
const Blend_Frame kBlendBook[5] = {
    // start, shows      shown
    {0, 2},     // 0-0.5, 1-1.5
    {0.5f, 2},  // 0.5-1, 1.5-2
    {2, 3},     // 2-2.5, 3-3.5, 4-4.5
    {2.5f, 3},  // 2.5-3, 3.5-4, 4.5-5
    {5, 1},     // 5-5.5
};
// The end of the last frame in the book, 5 + 0.5; a change to the book's length must be carried
// over here, as the jar swap waits for it.
constexpr float kBlendEnd = 5.5f;

// Jar frames 2 to 4 in turn while the juice pours: each waits, shows for 0.5 s and hides.
struct Pour_Frame {
  int frame;  // index into Pour_Frames
  float wait;
};
const Pour_Frame kPourBook[3] = {{1, 1}, {2, 1.5f}, {3, 2}};

// Builds one frame's blinking as a single sequence. The gap goes before each showing but the
// first, so {0.5, 2} becomes wait 0.5, show 0.5, hide 0.5, show 0.5, hide, and ends at 2 s. A
// start of 0 adds no delay.
Act Flip(const Blend_Frame& f) {
  std::vector<Act> steps;
  if (f.start > 0) steps.push_back(act::delay(f.start));
  for (int i = 0; i < f.shows; ++i) {
    if (i > 0) steps.push_back(act::delay(0.5f));
    steps.push_back(act::show());
    steps.push_back(act::delay(0.5f));
    steps.push_back(act::hide());
  }
  return act::sequence(std::move(steps));
}

}  // namespace

void Recipe_Mixer::Attach(const Mixer_Host& host, const Mixer_Setup& setup) {
  host_ = host;
  setup_ = setup;
}

// The timer lives on the activity under the given key but calls into this object, so the mixer
// must still exist when it fires.
void Recipe_Mixer::later(const char* key, float delay, void (Recipe_Mixer::*fn)(float)) {
  host_.activity->schedule_once(key, [this, fn](float dt) { (this->*fn)(dt); }, delay);
}

void Recipe_Mixer::Make_Nodes(const std::function<void()>& bottle) {
  Layer* layer = host_.activity;
  const int zs = setup_.z_shift;
  const Sprite_Row head[] = {
      {&Mixer_Dim, "deckey_clean_bg.png", {384, 512}, 1, false, false},
      {&Plus_Signs[0], "plus.png", setup_.plus_at[0], 1, true, true, 0, 0},
      {&Plus_Signs[1], "plus.png", setup_.plus_at[1], 1, true, true, 0, 0},
  };
  Make_Sprites(layer, head, zs);
  // All six fruits are stacked in each of the three slots at opacity 0; drawing a recipe then just
  // fades one in per slot.
  Sprite** rows[3] = {Recipe_Row_A, Recipe_Row_B, Recipe_Row_C};
  for (int slot = 0; slot < 3; ++slot) {
    for (int k = 0; k < 6; ++k) {
      const Sprite_Row row{&rows[slot][k], kFruitPictures[k], {setup_.row_x[slot], 948.281433f}, 0.7f, true, true,
                           0, 0};
      Make_Sprites(layer, {&row, 1}, zs);
    }
  }
  const Sprite_Row pane[] = {
      {&Mixer_Popup, "popup_pane.png", {384, 555.267578f}, 0},
      {&Mixture_Panel, "mixture_panel.png", {385.199188f, -454.027946f}},
  };
  Make_Sprites(layer, pane, zs);
  bottle();
  const Sprite_Row body{&Mixer_Body, "mixer_body.png", {384, -422.478668f}};
  Make_Sprites(layer, {&body, 1}, zs);
  for (int k = 0; k < 5; ++k) {
    const Sprite_Row row{&Mixer_Frames[k], kBlendPictures[k], {383.999176f, 152.338196f}, 1, true, false};
    Make_Sprites(layer, {&row, 1}, zs);
  }
  const Sprite_Row back{&Mixer_Back_Part, "back_part.png", {385.199188f, -287.26741f}};
  Make_Sprites(layer, {&back, 1}, zs);
  for (int k = 0; k < 6; ++k) {
    const Sprite_Row row{&Mixer_Fruits[k], kFruitPictures[k], kFruitHomes[k], 0, true};
    Make_Sprites(layer, {&row, 1}, zs);
  }
  // At 6 the jar's front stands above a held fruit at 5 and the waiting ones at 2, so fruits pass
  // behind it. The z shift moves all three alike.
  const Sprite_Row front{&Mixer_Top_Part, "Top_part.png", {400.799164f, -335.042053f}, 1, false, true, 6};
  Make_Sprites(layer, {&front, 1}, zs);
  for (int k = 0; k < 6; ++k) {
    // The first picture is the jar the player drags, so it waits at the jar's home; the others
    // wait where the pouring is shown.
    const Vec2 at = k == 0 ? kJarHome : Vec2{716.398987f, 320.000122f};
    const Sprite_Row row{&Pour_Frames[k], kJarPictures[k], at, 1, true, false};
    Make_Sprites(layer, {&row, 1}, zs);
  }
  const Sprite_Row lid{&Mixer_Cap, "cap.png", {137.999298f, -429.689896f}, 1, false, true, 6};
  Make_Sprites(layer, {&lid, 1}, zs);
}

void Recipe_Mixer::Make_Button_Zone() {
  Mixer_Button_Zone = Make_Hit_Zone(host_.activity, {383.999176f, 54.084747f}, 1, 1);
}

void Recipe_Mixer::Make_Jar_Zones() {
  Mixer_Mouth_Zone = Make_Hit_Zone(host_.activity, {385.199188f, 209.126938f}, 3, 0.5f);
  Cap_Rest_Zone = Make_Hit_Zone(host_.activity, {140.399323f, 63.098827f}, 1, 1);
}

void Recipe_Mixer::Open() {
  Mixer_Dim->set_visible(true);
  Mixer_Popup->run(act::scale_to(1, 1));
  // These parts were made 500 below their working places: the lid goes from y -429.69 to 70.31,
  // which is kLidAtRest, so its first drag starts from its home.
  for (Sprite* s : {Mixture_Panel, Mixer_Body, Mixer_Cap, Mixer_Back_Part, Mixer_Top_Part})
    s->run(act::move_by(1, Design_Point(0, 500)));
  for (Sprite* s : Plus_Signs) s->run(After(1, act::fade_in(1)));
  for (Sprite* s : Mixer_Fruits) s->run(After(1, act::scale_to(1, 1)));
  later("rendom_Fruits", 1, &Recipe_Mixer::rendom_Fruits);
}

// Draws one row of Recipe_Table, so the three fruits differ: r = 2 fades in fruit 2 in slot A, 0
// in B and 5 in C. The number itself is not kept; In_Recipe finds the choice again from the
// opacities.
void Recipe_Mixer::rendom_Fruits(float) {
  const std::uint32_t r = arc4random() % 6;
  Sprite** rows[3] = {Recipe_Row_A, Recipe_Row_B, Recipe_Row_C};
  for (int slot = 0; slot < 3; ++slot) rows[slot][Recipe_Table[r][slot]]->run(act::fade_in(1));
}

void Recipe_Mixer::Mixer_Particle(float) { host_.activity->Sparkle_Burst({351.599182f, 295.662109f}, 0.5f, -1); }

void Recipe_Mixer::FruitZorder_Decrease(float) {
  for (Sprite* s : Mixer_Fruits) s->set_z(z(2));
}

// Asks for full opacity, so a fruit counts once its recipe picture has finished its 1 s fade-in;
// dropped earlier, it is refused like a wrong one.
bool Recipe_Mixer::In_Recipe(int k) const {
  return Recipe_Row_A[k]->opacity() == 255 || Recipe_Row_B[k]->opacity() == 255 ||
         Recipe_Row_C[k]->opacity() == 255;
}

// Step values are worked out here, so Attach must have set the shift already. The rows hold this
// object's address and those of its sprite fields, so the mixer must stay in place while they are
// in use. Each stage's final value lies one below the next ready value, as 37 before 38, which
// keeps the next grip dead until the step moves on.
std::vector<Step_Row> Recipe_Mixer::Steps() {
  Activity_Frame* a = host_.activity;
  return {
      Own_Step{[this](Vec2 p) { Fruits_Began(p); }, [this](Vec2 p) { Fruits_Moved(p); },
               [this](Vec2) { Fruits_Ended(); }},
      Drag_Step{.ready = step(35), .grip = &Mixer_Cap, .holding = step(36), .target = &Mixer_Back_Part,
                .landed = step(37), .home = {kLidAtRest}, .success = {.hint = 1},
                .landed_then = [this] { Lid_Landed(kLidOnJar, 250); }},
      Tap_Step{.ready = step(38), .target = &Mixer_Button_Zone, .busy = step(39), .success = {.hint = 5},
               .then = [this, a] {
                 Play_Effect("liquid_mixer_button.mp3");
                 Blend();
                 a->Schedule(&Activity_Frame::Etc_Method, 5);
               }},
      Drag_Step{.ready = step(40), .grip = &Mixer_Cap, .holding = step(41), .target = &Cap_Rest_Zone,
                .landed = step(42), .home = {kLidOnJar}, .success = {.hint = 1},
                .landed_then =
                    [this] {
                      // Takes the rest zone far out of the layout once the lid has reached it.
                      Cap_Rest_Zone->set_position(Design_Point(2000, 2000));
                      Lid_Landed(kLidAtRest, 100);
                    }},
      Drag_Step{.ready = step(43), .grip = &Pour_Frames[0], .holding = step(44), .target = &Pour_Target,
                .landed = step(45), .home = {kJarHome},
                .picked = [this] { Pour_Frames[0]->set_z(z(10)); },
                .landed_then =
                    [this] {
                      Pour();
                      if (On_Pour) On_Pour();
                    }},
  };
}

// The lid lands on the jar or at its rest: the same sounds and praise.
void Recipe_Mixer::Lid_Landed(Vec2 at, float height) {
  Activity_Frame* a = host_.activity;
  Mixer_Cap->run(act::sequence(act::spawn(act::jump_to(1, DP(at), height, 1))));
  // Timed to the 1 s jump: one sound halfway through the flight, the other with the praise as the
  // lid comes down.
  a->Schedule(Effect_Method::ThrowTrash_Sound, 0.5f);
  a->Schedule(Effect_Method::Touchwood_Sound, 1);
  a->Schedule(&Activity_Frame::rendomsound, 1);
}

// Only the pick-up looks at the step value; moving and letting go rely on the flags, so a fruit
// already in hand is still followed and released if the step changes.
void Recipe_Mixer::Fruits_Began(Vec2 p) {
  if (genvar() != step(33)) return;
  for (int k = 0; k < 6; ++k) {
    if (Fruit_Flags[k] != 0 || !Mixer_Fruits[k]->bounding_box().contains(p)) continue;
    Fruit_Flags[k] = 1;
    // Ends a spring home that may still be running, which would otherwise pull the fruit away from
    // the finger.
    Mixer_Fruits[k]->stop_all_actions();
    for (Sprite* s : Mixer_Fruits)
      if (s != Mixer_Fruits[k]) s->set_z(z(2));
    Mixer_Fruits[k]->set_z(z(5));
    Play_Click();
    host_.activity->Stop_Hint();
  }
}

void Recipe_Mixer::Blend() {
  // Opacity 250 marks the fruits that went into the jar. The flags cannot tell them apart here,
  // since completing the recipe set all six to 5.
  for (Sprite* s : Mixer_Fruits)
    if (s->opacity() == 250) s->run(act::scale_to(0.5f, 0));
  for (int k = 0; k < 5; ++k) Mixer_Frames[k]->run(Flip(kBlendBook[k]));
  // When the flip-book ends, the separate front and back give way to the single jar picture, which
  // the pour can drag as one piece.
  Mixer_Top_Part->run(After(kBlendEnd, act::hide()));
  Mixer_Back_Part->run(After(kBlendEnd, act::hide()));
  Pour_Frames[0]->run(After(kBlendEnd, act::show()));
}

void Recipe_Mixer::Fruits_Moved(Vec2 p) {
  for (int k = 0; k < 6; ++k) {
    if (Fruit_Flags[k] != 1) continue;
    Mixer_Fruits[k]->set_position(p);
    if (Mixer_Fruits[k]->bounding_box().meets(Mixer_Mouth_Zone->bounding_box())) Drop_Fruit(k);
  }
  // Tests all six recipes, not the drawn one. That is enough because Drop_Fruit lets just the
  // drawn fruits reach 2 and no two recipes share the same three: with {3, 1, 2} drawn, fruits 1,
  // 2 and 3 at 2 match that row alone, in whatever order they fell.
  for (const auto& recipe : Recipe_Table) {
    if (Fruit_Flags[recipe[0]] == 2 && Fruit_Flags[recipe[1]] == 2 && Fruit_Flags[recipe[2]] == 2) {
      Complete_Recipe();
      break;
    }
  }
}

void Recipe_Mixer::Drop_Fruit(int k) {
  Sprite* fruit = Mixer_Fruits[k];
  if (!In_Recipe(k)) {
    // Back to idle, so the refused fruit stops following the finger and needs a new touch.
    Fruit_Flags[k] = 0;
    Play_Effect("no.mp3");
    Return_Home(fruit, kFruitHomes[k]);
    return;
  }
  Fruit_Flags[k] = 2;
  // Barely visible, but Blend later finds the jar's fruits by this exact value; another opacity
  // here would leave them unshrunk.
  fruit->set_opacity(250);
  std::vector<Act> together{act::jump_to(1, DP(kIntoJar), 250, 1)};
  if (kFruitJarScale[k] > 0) together.push_back(act::scale_to(1, kFruitJarScale[k]));
  fruit->run(act::sequence(act::spawn(std::move(together))));
  Play_Effect(kDropSound);
  host_.activity->Schedule(Effect_Method::ThrowTrash_Sound, 0.5f);
  host_.activity->Schedule(&Activity_Frame::rendomsound, 1);
  later("Mixer_Particle", 1, &Recipe_Mixer::Mixer_Particle);
}

void Recipe_Mixer::Complete_Recipe() {
  // A fruit still held when the recipe completes goes home before the fruits are locked.
  for (int k = 0; k < 6; ++k)
    if (Fruit_Flags[k] == 1) Let_Go(k);
  // Must follow the loop above, which looks for flag 1. The 5 also stops the recipe test in
  // Fruits_Moved from matching again on the next move.
  for (int& flag : Fruit_Flags) flag = 5;
  host_.activity->Step_To(step(34));
  host_.activity->Stop_Hint();
  host_.activity->Hint_After(1);
}

void Recipe_Mixer::Let_Go(int k) {
  Fruit_Flags[k] = 0;
  Return_Home(Mixer_Fruits[k], kFruitHomes[k]);
  // The fruit keeps its raised z for the first half second of its way, so it does not drop behind
  // the others at once.
  later("FruitZorder_Decrease", 0.5f, &Recipe_Mixer::FruitZorder_Decrease);
}

// One timeline, all started now: the jar jumps to the bottle in 1 s, frames 1 to 3 follow at 1,
// 1.5 and 2 s, and the last frame shows at 2.5 s, moves over from 3 to 4 s and leaves at 5 s with
// the panel. Changing one delay means shifting those after it.
void Recipe_Mixer::Pour() {
  Activity_Frame* a = host_.activity;
  a->Schedule(Effect_Method::Pouring_Sound, 1);
  a->Schedule(Effect_Method::PopupOpen_Sound, 3.5f);
  a->Schedule(&Activity_Frame::Etc_Method, 4.5f);

  Pour_Frames[0]->run(act::sequence(act::spawn(act::jump_to(1, Design_Point(735.598999f, 294.760681f), 250, 1)),
                                    act::hide()));
  for (const Pour_Frame& f : kPourBook)
    Pour_Frames[f.frame]->run(act::sequence(act::delay(f.wait), act::show(), act::delay(0.5f), act::hide()));
  Pour_Frames[5]->run(act::sequence(act::delay(2.5f), act::show(), act::delay(0.5f),
                                    act::move_to(1, Design_Point(379.199158f, 146.028397f)), act::delay(1),
                                    act::move_by(1, Design_Point(0, -500))));

  // The clear-away.
  for (Sprite* s : {Mixture_Panel, Mixer_Cap, Mixer_Body}) s->run(After(5, act::move_by(1, Design_Point(0, -500))));
  for (Sprite* s : Mixer_Fruits) s->run(After(5, act::scale_to(1, 0)));
  for (Sprite** row : {Recipe_Row_A, Recipe_Row_B, Recipe_Row_C})
    for (int k = 0; k < 6; ++k) row[k]->run(After(5, act::fade_out(1)));
  for (Sprite* s : Plus_Signs) s->run(After(5, act::fade_out(1)));
  a->Home_Button->run(After(6, act::move_to(0.01f, Design_Point(63.098427f, 959.915344f))));
  a->More_Button->run(After(6, act::move_to(0.01f, Design_Point(175, 959.915344f))));
  // The pane shrinks from 6 to 7 s, after its contents have gone, and the dim behind it goes last.
  Mixer_Popup->run(After(6, act::scale_to(1, 0)));
  Mixer_Dim->run(After(7, act::hide()));
}

void Recipe_Mixer::Fruits_Ended() {
  for (int k = 0; k < 6; ++k)
    if (Fruit_Flags[k] == 1) Let_Go(k);
}
