#include "game/activities/bath/bath_view.h"

#include <cstdio>

#include "game/activities/bath/bath_tables.h"
#include "game/activities/garden/trash_pulse.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "platform/action.h"

using namespace platform;
using namespace bath;

namespace {

// One sprite of the set-up: where it is kept, its picture and its first state.
struct Row {
  Sprite** member;
  std::string picture;
  Vec2 at;
  float scale = 1;  // times Design_Scale, or per axis times Design_ScaleX and Design_ScaleY
  bool per_axis = false;
  bool shown = true;
  int z = 0;
  std::uint8_t opacity = 255;
  Vec2 anchor{0.5f, 0.5f};
  float shift_x = 0;  // window units added after the design point is converted
};

Sprite* Make(Node* parent, const Row& r) {
  Sprite* s = Sprite::make(r.picture);
  s->set_position(Design_Point(r.at.x, r.at.y) + Vec2{r.shift_x, 0});
  if (r.per_axis) {
    s->set_scale(Design_ScaleX() * r.scale, Design_ScaleY() * r.scale);
  } else {
    s->set_scale(Design_Scale() * r.scale);
  }
  s->set_visible(r.shown);
  s->set_opacity(r.opacity);
  s->set_anchor(r.anchor);
  parent->add_child(s, r.z);
  if (r.member) *r.member = s;
  return s;
}

void Make_All(Node* parent, std::initializer_list<Row> rows) {
  for (const Row& r : rows) Make(parent, r);
}

std::string Series(const char* format, int k) {
  char name[64];
  std::snprintf(name, sizeof name, format, k);
  return name;
}

// A hidden "Gen_efault.png" probe, parked far right of the window.
Sprite* Probe(Layer* layer, float s) {
  Sprite* probe = Make_Hit_Zone(layer, {3509.295776f, 553.200378f}, s, s);
  return probe;
}

}  // namespace

Scene* Bath_View::make_scene() { return Make_Scene<Bath_View>("Bath_View"); }

Bath_View::~Bath_View() = default;

bool Bath_View::init() {
  if (!Prologue()) return false;
  Make_Room_And_Wall();
  Make_Floor_And_Tub();
  Shower.Make(this);
  Make_Sticker_Panel();
  for (int k = 0; k < 2; ++k) Crack_Rings[k] = Make_Target_Ring(this, "Round.png", kCrackPlaces[k], 0, true);
  Make_Pipe_Ring(this, Pipe_Parts, 0);
  Make_Frame_Buttons();
  Make_Column();
  Make_Tools();
  Make_Pipe_And_Toys();
  Make_Tub_Popup();
  Make_Probes_And_Bars();
  Make_Hint_Hand();
  Make_Tasks();
  Schedule("GenRightPointer_Method", 1);
  Listen_Frame();
  return true;
}

void Bath_View::Make_Room_And_Wall() {
  Make_All(this, {{&Room, "Baby_bath_bg.png", {384, 512}}, {&Wall_Dirt, "wall_dast.png", {443.999146f, 733.746399f}}});
  for (int i = 0; i < 3; ++i)
    Make(this, {&Wall_Liquids[i], "wall_sprey_liquid.png", kWallSpots[i], 1, true, true, 0, 11});
  for (int i = 0; i < 3; ++i) Make(this, {&Wall_Spots[i], "Gen_efault.png", kWallSpots[i], 3, true, false});
  for (int i = 0; i < 3; ++i) Spray_Rings[i] = Make_Target_Ring(this, "Round.png", kWallSpots[i], 0);
  for (int i = 0; i < 3; ++i) Sponge_Rings[i] = Make_Target_Ring(this, "Round.png", kWallSpots[i], 0);
}

void Bath_View::Make_Floor_And_Tub() {
  Make_All(this, {{&Floor_Dirt, "Mass_clean.png", kFloorPlace},
                  {&Floor_Water, "floor_water.png", kFloorPlace, 1, false, true, 0, 0}});
  for (int k = 0; k < 5; ++k) {
    const bool water = k == 2 || k == 3;
    Make(this, {&Tub_Shadows[k], Series("tub_shadow%d.png", k + 1),
                water ? Vec2{386.39917f, 440.788818f} : Vec2{453.599091f, 409.154968f}, water ? 0.0f : 1.0f, true});
  }
  for (int k = 0; k < 2; ++k) Make(this, {&Cracks[k], Series("damage_%d.png", k + 1), kCrackPlaces[k], 1, true});
  for (int k = 0; k < 2; ++k)
    Make(this, {&Crack_Patches[k], Series("tube_use_0%d.png", k + 1), kCrackPlaces[k], 1, true, true, 0, 0});
  Make(this, {&Sunlight, "sunlight.png", {384, 512}});
  Pipe_Parts.Water = Tub_Shadows[2];
}

void Bath_View::Make_Sticker_Panel() {
  Make(this, {&Sticker_Panel, "Layer-317.png", {692.398987f, 555.267578f}, 1, false, true, 5, 255, {0.5f, 0.5f}, 500});
  for (int n = 0; n < 5; ++n)
    Make(this, {&Panel_Stickers[n], Series("panel_sticker_0%d.png", n + 1), kPanelStickers[n], 1, false, true, 5, 255,
                {0.5f, 0.5f}, 500});
  Make(this, {&Done_Button, "done.png", {692.398987f, 306.479004f}, 1, false, true, 5, 255, {0.5f, 0.5f}, 500});
}

void Bath_View::Make_Column() {
  Make_All(this, {{&Tube_Button, "fix_tube_button.png", kColumn[0], 1, false, true, 20},
                  {&Sticker_Button, "sticker_button.png", kColumn[1], 1, false, true, 20},
                  {&Broom_Button, "dust_broom.png", kColumn[2], 1, false, true, 20},
                  {&Mop_Button, "water_broom_button.png", kColumn[3], 1, false, true, 20}});
  for (int k = 0; k < 4; ++k)
    Make(this, {&Done_Ticks[k], "right_img.png", kColumn[k] + Vec2{20, -20}, 1, true, false, 20});
  Make_All(this, {{&Spray_Button, "sprey_button.png", kColumn[1], 1, false, true, 20, 255, {0.5f, 0.5f}, -500},
                  {&Sponge_Button, "greensponge_button.png", kColumn[2], 1, false, true, 20, 255, {0.5f, 0.5f}, -500}});
  for (int k = 0; k < 2; ++k)
    Make(this, {&Wall_Ticks[k], "right_img.png", kColumn[k + 1] + Vec2{20, -20}, 1, true, false, 20});
}

void Bath_View::Make_Tools() {
  Make_All(this, {{&Tube, "fix_tube.png", kColumn[0], 1, false, false, 25},
                  {&Broom, "broom.png", kColumn[2], 1, false, false, 25},
                  {&Mop, "water_broom.png", kColumn[3], 1, false, false, 25}});
  for (int k = 0; k < 2; ++k)
    Make(this, {&Spray_Frames[k], Series("sprey_%d.png", k + 1), kColumn[1], 1, false, false, 25, 255, {0.5f, 0.7f}});
  Foam = Particles::make("BrushBubble.plist");
  Foam->set_position(Design_Point(kColumn[2].x, kColumn[2].y));
  Foam->set_scale(Design_Scale());
  Foam->set_visible(false);
  add_child(Foam, 0);
  Make(this, {&Sponge, "Green_sponge1.png", kColumn[2], 1, false, false, 25, 255, {0.5f, 0.5f}, -500});
}

void Bath_View::Make_Pipe_And_Toys() {
  Make_Pipe_Panel(this, Pipe_Parts);
  const Vec2 basket_anchor{0.5f, 0.1f};
  Make(this, {&Basket_Back, "back_toy_basket.png", kBasketPlace, 1, false, true, 1, 255, basket_anchor, 500});
  for (int k = 0; k < 5; ++k)
    Make(this, {&Toys[k], Series("toy_0%d.png", k + 1), kToyHomes[k], k == 3 ? 0.8f : 1.0f, false, true, 1, 255,
                {1, 0.5f}});
  Make(this, {&Basket_Top, "top_toy_basket.png", kBasketPlace, 1, false, true, 6, 255, basket_anchor, 500});
}

void Bath_View::Make_Tub_Popup() {
  Make_All(this, {{&Popup_Back, "deckey_clean_bg.png", {384, 512}, 1, false, false, 10},
                  {&Popup_Tub, "popup_tub.png", {384, 512}, 0, false, true, 10},
                  {&Tub_Dirt, "tub_mass.png", {374.39917f, 471.436707f}, 0, false, true, 10}});
  Soap_Layer = ProgressBar::make("use_liquid.png");
  Soap_Layer->set_midpoint({0, 0.5f});
  Soap_Layer->set_change_rate({1, 0});
  Soap_Layer->set_percentage(0);
  Soap_Layer->set_position(Design_Point(375.599182f, 505.690155f));
  Soap_Layer->set_scale(Design_Scale());
  add_child(Soap_Layer, 10);
  Make_All(this, {{&Tool_Panel, "tool_panel.png", {384, -469.351841f}, 1, false, true, 10},
                  {&Soap_Bottle, "tub_liquid_bottle.png", kBottlePlace - Vec2{0, 500}, 1, false, true, 10},
                  {&Tub_Sponge, "tub_use_sponge.png", kTubSpongePlace - Vec2{0, 500}, 1, false, true, 10}});
  Soap_Bottle->set_rotation(115);
  Make_All(this, {{&Tub_Ticks[0], "right_img.png", {297.199219f, 40}, 0.8f, true, false, 12},
                  {&Tub_Ticks[1], "right_img.png", {465.199127f, 15}, 0.8f, true, false, 12}});
}

void Bath_View::Make_Probes_And_Bars() {
  Tube_Probe = Probe(this, 0.5f);
  Mop_Probe = Probe(this, 0.5f);
  Broom_Probe = Probe(this, 0.5f);
  Spray_Probe = Probe(this, 1);
  Sponge_Probe = Probe(this, 0.5f);
  Tub_Sponge_Probe = Probe(this, 0.5f);
  Sticker_Zone = Make_Hit_Zone(this, kStickerZone, 10, 2);
  Make_Pipe_Probe(this, Pipe_Parts);
  Progress_Back = Make_Progress_Back(this);
  Broom_Bar = Make_Rub_Bar(this);
  Mop_Bar = Make_Rub_Bar(this);
  Spray_Bar = Make_Rub_Bar(this);
  Sponge_Bar = Make_Rub_Bar(this);
  Tub_Bar = Make_Rub_Bar(this);
}

void Bath_View::Make_Tasks() {
  std::vector<Pulse_Item> toys;
  for (int k = 0; k < 5; ++k) {
    Pulse_Item item{Toys[k], kToyHomes[k]};
    if (k == 3) item = {Toys[k], kToyHomes[k], 0.9f, 0.8f, true};
    toys.push_back(item);
  }
  Toy_Pulse = std::make_unique<Trash_Pulse>(
      this, std::move(toys), std::span<int>(Toy_Flags),
      Pulse_Container{Container::basket, Basket_Back, Basket_Top, {670.799011f, 168.563522f}, false,
                      "general_tools_back_to_place123.mp3"});
  Spray = Spray_Blink(this, Spray_Frames[0], Spray_Frames[1]);
  Pipe = Pipe_To_Ring(this, Pipe_Parts, 42);
  const auto target = [](Sprite* counter) {
    Rub_Target t;
    t.counter = counter;
    return t;
  };
  Broom_Task = {Broom_Bar, -0.98, {target(Floor_Dirt)}, &Sweep_Sound_Id};
  Mop_Task = {Mop_Bar, -0.98, {target(Floor_Water)}, &Mop_Sound_Id};
  Sponge_Task = {Sponge_Bar, -2.94, {target(Wall_Liquids[0]), target(Wall_Liquids[1]), target(Wall_Liquids[2])},
                 &Sponge_Sound_Id};
}

// ---- the tables ----

std::span<const HintCase> Bath_View::hint_cases() const { return kHints; }
std::span<const BurstCase> Bath_View::burst_cases() const { return kBursts; }
std::span<const SetterCase> Bath_View::setter_cases() const { return kSetters; }

std::span<int> Bath_View::locked_by(int n) {
  if (n == 3) return Crack_Flags;
  if (n == 23) return Toy_Flags;
  return {};
}

void Bath_View::GenVar_N(int n) {
  // The stickers come while the tube may still be in the finger: it goes home first.
  if (n == 3 && GenVar == 1) Tube_Home();
  Activity_Frame::GenVar_N(n);
}

void Bath_View::Hint(float dt) {
  Activity_Frame::GenRightPointer_Method(dt);
  if (Crack_Flags[0] != 2 || Crack_Flags[1] != 2 || !Hint_Hand) return;
  Hint_Hand->stop_all_actions();
  Hint_Hand->set_position(Design_Point(kStickerBlink.x, kStickerBlink.y));
  Hint_Hand->run(act::repeat_forever(act::sequence(act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f))));
}

std::function<void(float)> Bath_View::own_method(const std::string& name) {
  using Method = void (Bath_View::*)(float);
  static const std::pair<const char*, Method> kOwn[] = {
      {"GenRightPointer_Method", &Bath_View::Hint},
      {"BroomParticle_Method", &Bath_View::BroomParticle_Method},
      {"LeftZoomLiquid_MethodStart", &Bath_View::LeftZoomLiquid_MethodStart},
      {"LeftZoomLiquid_Method", &Bath_View::LeftZoomLiquid_Method},
  };
  for (const auto& [key, method] : kOwn)
    if (name == key) return [this, method](float dt) { (this->*method)(dt); };
  if (name == "Cream1_ETC") return [this](float) { Cream_ETC(0); };
  if (name == "Cream2_ETC") return [this](float) { Cream_ETC(1); };
  return {};
}

// ---- the three handlers, block by block in their order ----

void Bath_View::Step_Began(Vec2 p) {
  Take_Tube(p);
  Open_Sticker_Panel(p);
  Pick_Sticker(p);
  Stickers_Done(p);
  if (GenVar == 21) Toy_Pulse->Pick(p);
  Second_Began(p);
}

void Bath_View::Step_Moved(Vec2 p) {
  if (Tube_Moved(p)) return;
  Cracks_Done();
  Drag_Sticker(p);
  Toy_Pulse->Drag(p);
  if (Toy_Pulse->All_In()) Toys_Done();
  Second_Moved(p);
}

void Bath_View::Step_Ended(Vec2 p) {
  if (GenVar == 1) Tube_Home();
  Drop_Sticker(p);
  Toy_Pulse->Release();
  Second_Ended();
}
