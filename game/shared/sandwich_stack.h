// Making a sandwich, steps 38 to 53 of an activity's `GenVar`: a tap on the opener grows a popup
// with two slices of bread and slides in a side panel with butter, cucumber, salad and tomato;
// each topping in turn is tapped, its copy dragged onto the bread, where it jumps onto the stack
// and a check mark shows; last the top bread is dragged on and the popup closes. Each user adds
// its own opening extras and what follows the top bread through the hooks.
// The garden and the school bag's lunch box use it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/frame/steps.h"
#include "platform/node.h"

class Activity_Frame;

class Sandwich_Stack {
 public:
  // What the activity adds when the popup opens and when the top bread is on (at that moment
  // `GenVar` is 53 and the popup has started to close).
  struct Hooks {
    std::function<void()> opened;
    std::function<void()> served;
  };

  explicit Sandwich_Stack(Activity_Frame* owner) : owner_(owner) {}

  // Makes the popup (a plain layer holding `popup_back`), the side panel with its toppings, the
  // check marks, the two breads and the four copies, in that order, all at local z-order 10.
  void Make(platform::Sprite* opener, const char* popup_back);
  // The drop zone on the bread, made where the activity makes its other zones.
  void Make_Zone();

  // The step rows: the opening tap, each topping's copy onto the bread, the top bread. The
  // activity's setters take each drop on to the next topping: 41 to 42, 44 to 45, 47 to 48 and
  // 50 to 51.
  std::vector<Step_Row> Steps();

  Hooks hooks;

  platform::Layer* Sandwich_Popup = nullptr;
  platform::Sprite* Sandwich_Popup_Back = nullptr;
  platform::Sprite* Side_Panel = nullptr;
  platform::Sprite* Butter = nullptr;
  platform::Sprite* Cucumber_Slice = nullptr;
  platform::Sprite* Salad_Slice = nullptr;
  platform::Sprite* Tomato_Slice = nullptr;
  std::array<platform::Sprite*, 4> Check_Marks{};
  platform::Sprite* Bread_Bottom = nullptr;
  platform::Sprite* Bread_Top = nullptr;
  platform::Sprite* Butter_Layer = nullptr;
  platform::Sprite* Cucumber_Layer = nullptr;
  platform::Sprite* Salad_Layer = nullptr;
  platform::Sprite* Tomato_Layer = nullptr;
  platform::Sprite* Stack_Zone = nullptr;

  // Where every copy and the top bread land.
  static constexpr platform::Vec2 kStackPoint{329.999207f, 473.239471f};

 private:
  std::array<platform::Sprite*, 4> Toppings() const { return {Butter, Cucumber_Slice, Salad_Slice, Tomato_Slice}; }
  std::array<platform::Sprite*, 4> Copies() const { return {Butter_Layer, Cucumber_Layer, Salad_Layer, Tomato_Layer}; }
  void Open();
  void Serve();

  Activity_Frame* owner_;
  platform::Sprite* opener_ = nullptr;
};
