// The fruit-recipe mixer: a popup with six fruits and a random recipe of three of them. The
// player drops the recipe's fruits into the jar (any other fruit springs back), puts the lid on,
// presses the mixer button, takes the lid off and pours the juice into the activity's bottle;
// then the popup clears away.
//
// The mixer is written with the bag-packing activity's step values (33 to 45) and z-orders; an
// activity that runs it with other values gives the shifts in `Mixer_Setup`. The opening tap and
// the bottle belong to the activity: it makes its bottle nodes inside `Make_Nodes`, calls `Open`
// from its opening step, gives the bottle the jar is poured into (`Pour_Target`) with what the
// pour does to it (`On_Pour`), and adds the mixer's `Steps()` at their place among its own rows.
#pragma once

#include <functional>
#include <vector>

#include "game/frame/activity_frame.h"
#include "game/frame/steps.h"
#include "platform/node.h"

// The six recipes: the fruits shown in the recipe slots A, B and C.
inline constexpr int Recipe_Table[6][3] = {
    // A, B, C
    {0, 2, 4},  // 0
    {1, 3, 5},  // 1
    {2, 0, 5},  // 2
    {3, 1, 2},  // 3
    {4, 5, 0},  // 4
    {5, 4, 1},  // 5
};

struct Mixer_Setup {
  int step_shift = 0;  // the activity's step values are the bag-packing ones plus this
  int z_shift = 0;     // added to every local z-order the mixer gives
  platform::Vec2 plus_at[2] = {{200, 946.47876f}, {400, 940.168762f}};
  float row_x[3] = {100, 300, 500};  // recipe slots A, B and C, at y 948.281433
};

// The activity the mixer works in: its step variable, setters, hint and bursts.
struct Mixer_Host {
  Activity_Frame* activity = nullptr;
};

class Recipe_Mixer {
 public:
  void Attach(const Mixer_Host& host, const Mixer_Setup& setup);

  // The popup's nodes in their set-up order; `bottle` makes the activity's bottle nodes between
  // the mixture panel and the mixer base.
  void Make_Nodes(const std::function<void()>& bottle);
  // The hit zones: the mixer button; the jar's mouth and the lid's rest.
  void Make_Button_Zone();
  void Make_Jar_Zones();

  // The mixer's part of the opening tap: the dim, the pane, the slide-up of the mixer, the plus
  // signs and fruits coming in, and the recipe drawn after 1 s.
  void Open();

  // The mixer's step rows, in the order the activity walks them: the fruits, the lid on, the
  // button, the lid off and the pour.
  std::vector<Step_Row> Steps();

  // Scheduled methods, run on the activity under these names.
  void rendom_Fruits(float dt);
  void Mixer_Particle(float dt);
  void FruitZorder_Decrease(float dt);

  platform::Sprite* Mixer_Dim = nullptr;
  platform::Sprite* Plus_Signs[2] = {};
  platform::Sprite* Recipe_Row_A[6] = {};
  platform::Sprite* Recipe_Row_B[6] = {};
  platform::Sprite* Recipe_Row_C[6] = {};
  platform::Sprite* Mixer_Popup = nullptr;
  platform::Sprite* Mixture_Panel = nullptr;
  platform::Sprite* Mixer_Body = nullptr;
  platform::Sprite* Mixer_Frames[5] = {};
  platform::Sprite* Mixer_Back_Part = nullptr;
  platform::Sprite* Mixer_Fruits[6] = {};
  platform::Sprite* Mixer_Top_Part = nullptr;
  platform::Sprite* Pour_Frames[6] = {};
  platform::Sprite* Mixer_Cap = nullptr;
  platform::Sprite* Mixer_Button_Zone = nullptr;
  platform::Sprite* Mixer_Mouth_Zone = nullptr;
  platform::Sprite* Cap_Rest_Zone = nullptr;

  // 0 idle at home, 1 held, 2 in the jar, 5 locked once the recipe is complete.
  int Fruit_Flags[6] = {};

  platform::Sprite* Pour_Target = nullptr;
  std::function<void()> On_Pour;

 private:
  int step(int bag_packing_value) const { return bag_packing_value + setup_.step_shift; }
  int z(int bag_packing_z) const { return bag_packing_z + setup_.z_shift; }
  int genvar() const { return host_.activity->GenVar; }
  void later(const char* key, float delay, void (Recipe_Mixer::*fn)(float));
  void Fruits_Began(platform::Vec2 p);
  void Fruits_Moved(platform::Vec2 p);
  void Fruits_Ended();
  void Lid_Landed(platform::Vec2 at, float height);
  bool In_Recipe(int fruit) const;
  void Let_Go(int fruit);
  void Drop_Fruit(int fruit);
  void Complete_Recipe();
  void Blend();
  void Pour();

  Mixer_Host host_;
  Mixer_Setup setup_;
};
