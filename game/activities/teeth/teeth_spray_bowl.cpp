// Steps 0 to 36: the germ spray in its popup, then the herbal paste bowl.
#include "game/activities/teeth/teeth_tables.h"
#include "game/activities/teeth/teeth_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace teeth;

namespace {

// Twice shown for half a second, from `from` on, as the pressed bottle is: the mist.
Act Two_Puffs(float from) {
  return act::sequence(act::delay(from), act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f), act::show(),
                       act::delay(0.5f), act::hide());
}

// Each drop of the bowl: the layer of paste it adds and the particles it shows (-1: none).
struct Ingredient {
  int layer;
  int particles;
};
constexpr Ingredient kIngredients[6] = {{0, -1}, {-1, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 4}};

}  // namespace

// ---- the germ spray, steps 0 to 16 ----

void Teeth_View::Open_Germ_Popup() {
  Play_Effect("tool_aayu.mp3");
  Germ_Popup->run(act::scale_to(1, 1));
  Dim_Backdrop->set_visible(true);
  for (Sprite* s : {Tool_Panel, Spray_Panel}) s->run(act::move_by(1, Design_Point(0, 500)));
  Schedule(Effect_Method::ToolCome_Sound, 1);
}

void Teeth_View::Spray_Germ(int cycle) {
  if (cycle == 2) Spray_Zone->run(act::move_to(0.01f, DP(kParked)));
  // At its spraying point the bottle and its pressed frame take turns, twice, the mist with the
  // pressed one; then the bottle flies back.
  Spray_Bottle->run(act::sequence(act::jump_to(1, DP(kSprayPoint), 150, 1), act::delay(2), act::show(),
                                  act::move_to(1, DP(kSprayRest)), act::hide()));
  Flip_Book{{Spray_Bottle, Spray_Pressed}}.Run(1, 0.5f, 2);
  Spray_Mist->run(Two_Puffs(1.5f));
  Spray_Panel->run(act::sequence(act::delay(4), act::show()));
  Schedule_Repeat(Effect_Method::Spray_Sound, 1, 1, 1.5f);
  const Vec2 spot = kGermSpots[cycle];
  Live_Germs[cycle]->run(
      act::sequence(act::delay(4), act::spawn(act::jump_to(1, DP(spot), 50, 2), act::scale_to(1, 1))));
  Schedule(Effect_Method::PopupOpen_Sound, 4);
  Schedule(&Activity_Frame::rendomsound, 3);
}

void Teeth_View::Kill_Germ(int cycle) {
  Play_Effect("Germ_kill_4.mp3");
  Live_Germs[cycle]->set_visible(false);
  Live_Germs[cycle]->set_position(DP(kParked));
  Dead_Germs[cycle]->run(act::sequence(act::show(), act::delay(0.5f), act::fade_out(1)));
  if (cycle < 2) return;
  // The popup closes after the third germ.
  Small_Germs->set_visible(false);
  Big_Germs->set_visible(false);
  Germ_Popup->run(act::sequence(act::delay(2), act::scale_to(1, 0)));
  Dim_Backdrop->run(act::sequence(act::delay(3), act::hide()));
  for (Sprite* s : {Tool_Panel, Spray_Panel})
    s->run(act::sequence(act::delay(2), act::move_by(1, Design_Point(0, -500))));
  Schedule(&Teeth_View::BrushSmallGerms_EtcMethod, 3);
}

void Teeth_View::BrushSmallGerms_EtcMethod(float) { Sparkle_Burst({619.2f, 426.4f}, 0.5f, 0.25f); }

// ---- the bowl, steps 17 to 36 ----

void Teeth_View::Open_Bowl() {
  Play_Effect("tool_aayu.mp3");
  Bowl_Popup->run(act::scale_to(1, 1));
  Dim_Backdrop->set_visible(true);
  Tool_Panel->run(act::move_by(1, Design_Point(0, 500)));
  for (Sprite* s : Strip) s->run(act::move_by(1, Design_Point(0, 500)));
  for (Sprite* b : Bubbles) b->run(act::sequence(act::delay(1), act::scale_to(1, 1)));
  Schedule(Effect_Method::ToolCome_Sound, 1);
}

void Teeth_View::Drop_Ingredient(int k) {
  Bubbles[k]->run(act::sequence(act::jump_to(1, DP(kBowlPoint), 150, 1), act::hide(),
                                act::move_to(0.01f, Design_Point(-2000, -2000))));
  const Ingredient& in = kIngredients[k];
  if (in.layer >= 0) Bowl_Layers[in.layer]->run(act::sequence(act::delay(1), act::fade_in(1)));
  if (in.particles >= 0)
    Ingredient_Particles[in.particles]->run(act::sequence(act::delay(1), act::show(), act::delay(0.5f), act::hide()));
  Schedule(&Teeth_View::BubbleParticle_Method, 1);
  Schedule(Effect_Method::Bubble_Sound, 1);
  Strip[k]->run(act::sequence(act::delay(1), act::fade_to(1, 100)));
  if (k < 5) Strip[k + 1]->run(act::sequence(act::delay(1), act::fade_to(1, 255)));
  if (k < 5) return;
  // The popup closes after the sixth.
  Bowl_Popup->run(act::sequence(act::delay(3), act::scale_to(1, 0)));
  Dim_Backdrop->run(act::sequence(act::delay(4), act::hide()));
  Tool_Panel->run(act::sequence(act::delay(3), act::move_by(1, Design_Point(0, -500))));
  for (Sprite* s : Strip) s->run(act::sequence(act::delay(3), act::move_by(1, Design_Point(0, -500))));
  for (Sprite* b : Bubbles) b->run(act::sequence(act::delay(2), act::scale_to(1, 0)));
}

void Teeth_View::BubbleParticle_Method(float) {
  Bubble_Burst = Particles::make("Bubble_Pop.plist");
  Bubble_Burst->set_position(DP(kBowlPoint));
  Bubble_Burst->set_scale(Design_Scale() * 2);
  Bubble_Burst->set_visible(true);
  add_child(Bubble_Burst, 0);
}
