// The frame every activity is built on: the set-up prologue, the frame buttons with the head of
// the touch handler, the key release that opens the exit popup, the praise voice, the end
// celebration and the one-effect sounds; and the step variable with its hint hand, success
// bursts and setters.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/node.h"
#include "platform/particles.h"

enum class IconAtStart { usual, hide_then_usual, hide_only, hospital };
enum class NextOpens { loading_screen, menu };

// What the nine activities differ in, one row per tile.
struct Activity_Info {
  int tile;
  const char* name;
  int tag;
  int which_level;  // written by the prologue; -1 for none
  IconAtStart icon;
  int next_level;  // `level_count` set by the next button
  NextOpens next_opens;
  float next_delay;          // before the next button comes in
  bool next_moves_to;        // to (303.60556, 959.915344); else by (500, 0)
  bool next_stops_actions;   // its pulse stops as it comes in
};

const Activity_Info& Activity_Table(int tile);

// The effects every activity preloads, in order.
extern const std::span<const char* const> Shared_Effect_List;
// The praise voice, picked by arc4random() & 7.
extern const char* const Praise_Table[8];

// The file a one-effect method plays in an activity; null for a name that is not one.
const char* One_Effect_File(const std::string& method, int tile);

// A hint: a blink at `a`, or a drag from `a` to `b`, for the step value it is keyed on.
struct HintCase {
  int value;
  enum Kind { blink, drag } kind;
  platform::Vec2 a;
  platform::Vec2 b{};
};

// A success burst for the step value it is keyed on; a negative delay schedules nothing.
struct BurstCase {
  int value;
  platform::Vec2 point;
  float factor = 0.5f;
  float tool_back = -1;  // ToolBack_Sound after this many seconds
  float tool_come = -1;  // ToolCome_Sound after this many seconds
  bool sound_only = false;
};

// `GenVar_N` is scheduled `after` seconds once GenVar was set to `when`.
struct SetterCase {
  int n;
  int when;
  float after;
};

class Activity_Frame : public platform::Layer {
 public:
  // The touch handlers every activity registers: the frame's head, then the activity's own steps.
  bool onTouchBegan(const platform::Touch& touch);
  void onTouchMoved(const platform::Touch& touch);
  void onTouchEnded(const platform::Touch& touch);
  void onKeyReleased(int key);

  void rendomsound(float dt);
  void View_End_Method(float dt);
  void GenRightPointer_Method(float dt);
  void Etc_Method(float dt);

  // Schedules a method by its name once: one of the activity's own (`own_method`), or of the
  // frame: a one-effect sound, "rendomsound", "View_End_Method", "GenRightPointer_Method" or
  // "Etc_Method". Re-arms it while pending; an unknown name schedules nothing.
  void Schedule(const std::string& method, float delay);
  // The same method run `1 + repeat` times, `interval` apart, the first after `delay`.
  void Schedule_Repeat(const std::string& method, float interval, unsigned repeat, float delay);
  // Schedules `GenVar_N`, which stores n in GenVar and locks the flags the activity ties to n.
  void Schedule_Setter(int n, float delay);
  virtual void GenVar_N(int n);
  // Stores a step value and schedules the setters that the activity's table ties to it.
  void Step_To(int value);
  void Arm_Setters(int value);

  // A `Sparkle_Burst` at a design point with the scale Design_Scale x factor; the praise comes
  // after `praise_delay` seconds (none when negative).
  platform::Particles* Sparkle_Burst(platform::Vec2 point, float factor, float praise_delay);
  // Stops and hides the hint hand, as every accepted input does first.
  void Stop_Hint();
  // Brings the next button in and sets Action_Var to the tile after this one (tile 9 does not).
  void Bring_Next_Button();

  int GenVar = 0;
  platform::Sprite* Home_Button = nullptr;
  platform::Sprite* More_Button = nullptr;
  platform::Sprite* Next_Button = nullptr;
  platform::Sprite* Hint_Hand = nullptr;
  platform::Particles* Last_Burst = nullptr;

 protected:
  virtual const Activity_Info& info() const = 0;
  virtual std::span<const HintCase> hint_cases() const { return {}; }
  virtual std::span<const BurstCase> burst_cases() const { return {}; }
  virtual std::span<const SetterCase> setter_cases() const { return {}; }
  // The activity's own scheduled methods by name; an empty function for a name it has none of.
  virtual std::function<void(float)> own_method(const std::string& /*name*/) { return {}; }
  // The item flags that `GenVar_N` locks (sets to 5) after storing n; none by default.
  virtual std::span<int> locked_by(int /*n*/) { return {}; }

  // The activity's own steps, with the one point the frame converted.
  virtual void Step_Began(platform::Vec2 /*point*/) {}
  virtual void Step_Moved(platform::Vec2 /*point*/) {}
  virtual void Step_Ended(platform::Vec2 /*point*/) {}

  // The first steps of every set-up: the layer's own set-up, `which_level`, the banner check
  // and poll, the tag, the icon advert, Action_Var and the preloads. False when the layer's own
  // set-up fails.
  bool Prologue();
  // The home, more-games and next buttons.
  void Make_Frame_Buttons();
  // The hidden hint hand, parked outside the window.
  void Make_Hint_Hand();
  // The touch and key listeners; the last step of every set-up.
  void Listen_Frame();
  platform::Sprite* Icon_Frame = nullptr;

 private:
  // What a method name runs; empty for a name neither the activity nor the frame has.
  std::function<void(float)> Method_Body(const std::string& method);
};
