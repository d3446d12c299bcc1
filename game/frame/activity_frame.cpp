#include "game/frame/activity_frame.h"

#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/frame/sounds.h"
#include "game/screens/exit_popup.h"
#include "game/screens/loading_screen.h"
#include "game/screens/menu_screen.h"
#include "platform/action.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/random.h"

using namespace platform;

namespace {
const Act& Pulse() {
  static const Act pulse = act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1.0f)));
  return pulse;
}
}  // namespace

bool Activity_Frame::Prologue() {
  if (!Layer::init()) return false;
  const Activity_Info& a = info();
  if (a.which_level >= 0) which_level = a.which_level;
  Banner_Poll(this, a.tag);
  switch (a.icon) {
    case IconAtStart::usual: Icon_Frame = Icon_Ad_Slot(this, IconSlot::usual); break;
    case IconAtStart::hide_then_usual:
      Brixlane::hideIconAd();
      Icon_Frame = Icon_Ad_Slot(this, IconSlot::usual);
      break;
    case IconAtStart::hide_only: Brixlane::hideIconAd(); break;
    case IconAtStart::hospital: Icon_Frame = Icon_Ad_Slot(this, IconSlot::hospital); break;
  }
  Action_Var = a.tile;
  for (const char* file : Shared_Effect_List) Audio::get().effect_preload(file);
  return true;
}

void Activity_Frame::Make_Frame_Buttons() {
  Home_Button = Add_Sprite(this, "level0.png", Design_Point(63.098427f, 959.915344f), 100);

  More_Button = Add_Sprite(this, "moregame_button0.png", Design_Point(175, 959.915344f), 100);
  More_Button->run(Pulse());

  Next_Button = Add_Sprite(this, "next0.png", Design_Point(-196.39444f, 959.915344f), 0);
  Next_Button->set_global_z(1);
  Next_Button->run(Pulse());
}

void Activity_Frame::Make_Hint_Hand() {
  Hint_Hand = Add_Sprite(this, "Hand_Indicator.png", Design_Point(2227.1548f, 319.200287f), 100);
  Hint_Hand->set_visible(false);
  Hint_Hand->set_rotation(-45);
}

void Activity_Frame::Listen_Frame() {
  TouchHandlers h;
  h.began = [this](const Touch& t) { return onTouchBegan(t); };
  h.moved = [this](const Touch& t) { onTouchMoved(t); };
  h.ended = [this](const Touch& t) { onTouchEnded(t); };
  listen_touches(std::move(h));
  listen_keys([this](int key) { onKeyReleased(key); });
}

bool Activity_Frame::onTouchBegan(const Touch& touch) {
  const Vec2 p = to_node_space(touch.location);
  if (Home_Button && Home_Button->bounding_box().contains(p)) {
    if (open_check == 0) Open_Exit_Popup(this);
    Play_Click();
  }
  if (More_Button && More_Button->bounding_box().contains(p)) {
    Play_Click();
    Brixlane::showMoreApps();
  }
  if (Next_Button && Next_Button->bounding_box().contains(p) && Next_Button->visible()) {
    const Activity_Info& a = info();
    level_count = a.next_level;
    Audio::get().effects_stop_all();
    Play_Click();
    Next_Button->set_visible(false);
    Scene* next = a.next_opens == NextOpens::menu ? Level_Screen::make_scene() : Loading_AD::make_scene();
    Engine::get().replace_with_fade(0.8f, next);
  }
  Step_Began(p);
  return true;
}

void Activity_Frame::onTouchMoved(const Touch& touch) { Step_Moved(to_node_space(touch.location)); }

void Activity_Frame::onTouchEnded(const Touch& touch) { Step_Ended(to_node_space(touch.location)); }

void Activity_Frame::onKeyReleased(int) {
  if (open_check != 0) return;
  Open_Exit_Popup(this);
}

void Activity_Frame::rendomsound(float) { Play_Effect(Praise_Table[arc4random() & 7]); }

void Activity_Frame::View_End_Method(float) {
  Particles* burst = Particles::make("View_End.plist");
  Last_Burst = burst;
  burst->set_position(Design_Point(384, 512));
  burst->set_scale(Design_Scale());
  burst->set_visible(true);
  add_child(burst, 5000);
  Play_Effect("particles_sound.mp3");
  Play_Effect("cheer.mp3");
  Schedule("rendomsound", 0.25f);
}

void Activity_Frame::Stop_Hint() {
  if (!Hint_Hand) return;
  Hint_Hand->stop_all_actions();
  Hint_Hand->set_visible(false);
}

void Activity_Frame::GenRightPointer_Method(float) {
  for (const HintCase& c : hint_cases()) {
    if (GenVar != c.value || !Hint_Hand) continue;
    Hint_Hand->stop_all_actions();
    const Vec2 a = Design_Point(c.a.x, c.a.y);
    Hint_Hand->set_position(a);
    if (c.kind == HintCase::blink) {
      Hint_Hand->run(act::repeat_forever(act::sequence(act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f))));
    } else {
      Hint_Hand->run(act::repeat_forever(act::sequence(act::show(), act::move_to(1, Design_Point(c.b.x, c.b.y)),
                                                       act::hide(), act::move_to(0.5f, a))));
    }
  }
}

void Activity_Frame::Etc_Method(float) {
  for (const BurstCase& c : burst_cases()) {
    if (GenVar != c.value) continue;
    if (!c.sound_only) Sparkle_Burst(c.point, c.factor, 0.25f);
    if (c.tool_back >= 0) Schedule("ToolBack_Sound", c.tool_back);
    if (c.tool_come >= 0) Schedule("ToolCome_Sound", c.tool_come);
  }
}

Particles* Activity_Frame::Sparkle_Burst(Vec2 point, float factor, float praise_delay) {
  Particles* burst = Particles::make("Gen_Par.plist");
  Last_Burst = burst;
  burst->set_position(Design_Point(point.x, point.y));
  burst->set_scale(Design_Scale() * factor);
  burst->set_visible(true);
  add_child(burst, 5000);
  Play_Effect("particles_sound.mp3");
  if (praise_delay >= 0) Schedule("rendomsound", praise_delay);
  return burst;
}

std::function<void(float)> Activity_Frame::Method_Body(const std::string& method) {
  if (auto own = own_method(method)) return own;
  if (method == "rendomsound") return [this](float dt) { rendomsound(dt); };
  if (method == "View_End_Method") return [this](float dt) { View_End_Method(dt); };
  if (method == "GenRightPointer_Method") return [this](float dt) { GenRightPointer_Method(dt); };
  if (method == "Etc_Method") return [this](float dt) { Etc_Method(dt); };
  if (const char* file = One_Effect_File(method, info().tile)) return [file](float) { Play_Effect(file); };
  return {};
}

void Activity_Frame::Schedule(const std::string& method, float delay) {
  if (auto fn = Method_Body(method)) schedule_once(method, std::move(fn), delay);
}

void Activity_Frame::Schedule_Repeat(const std::string& method, float interval, unsigned repeat, float delay) {
  if (auto fn = Method_Body(method)) schedule(method, std::move(fn), interval, repeat, delay);
}

void Activity_Frame::Schedule_Setter(int n, float delay) {
  schedule_once("GenVar_" + std::to_string(n), [this, n](float) { GenVar_N(n); }, delay);
}

void Activity_Frame::GenVar_N(int n) {
  GenVar = n;
  for (int& flag : locked_by(n)) flag = 5;
}

void Activity_Frame::Step_To(int value) {
  GenVar = value;
  Arm_Setters(value);
}

void Activity_Frame::Arm_Setters(int value) {
  for (const SetterCase& c : setter_cases())
    if (c.when == value) Schedule_Setter(c.n, c.after);
}

void Activity_Frame::Bring_Next_Button() {
  const Activity_Info& a = info();
  if (a.next_stops_actions) Next_Button->stop_all_actions();
  const Act move = a.next_moves_to ? Act(act::move_to(1, Design_Point(303.60556f, 959.915344f)))
                                   : Act(act::move_by(1, Design_Point(500, 0)));
  Next_Button->run(act::sequence(act::delay(a.next_delay), move));
  if (a.tile != 9) Action_Var = a.tile + 1;
}
