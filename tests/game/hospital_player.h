// Plays the hospital activity the way a player would: touches at the nodes' current boxes, waits
// on the virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "game/activities/surgery/surgery_view.h"
#include "game_support.h"

namespace hospital_test {

using platform::Node;
using platform::Vec2;

using game_test::centre;
using game_test::is_praise;

// An effect heard: its file ("praise" for any praise clip) and its time after a mark.
struct Heard {
  std::string file;
  double at;
  bool loop = false;
};

enum class Stage {
  start,
  thermometer,  // dropped on the forehead
  stethoscope,
  oxygen,
  glucose,
  cuff,       // on the arm
  pumped,     // the bulb pressed three times
  tube,
  sonography,  // rubbed to the end
  tissue,
  injection,   // accepted: the birth begins
  dust,        // tapped once the machine has come in
  blower,
  liquid,
  towel,       // rubbed to the end: the weighing begins
  picker,      // ready, 13 s later
  dressed,     // a top and a bottom chosen
  certificate, // done tapped, the certificate ready
};

struct Hospital : game_test::Activity_Player {
  Surgery_View* s = nullptr;
  Stage stage = Stage::start;

  // Opens the hospital on its own, as a switch without a transition would; or, with `open_now`
  // false, leaves the game at its start for the caller to reach the hospital from the menu.
  explicit Hospital(host::RunOptions o = {.java = false}, bool open_now = true) : Activity_Player(o) {
    if (open_now) s = Open<Surgery_View>();
  }
  // Plays the hospital that is running now in `running`, counting from now.
  explicit Hospital(host::GameRunner& running) : Activity_Player(running) { Take_Over(); }
  void Take_Over() { s = Take<Surgery_View>(); }

  int step() const { return s->GenVar; }
  void tap(Node* n) { game.tap(n); }

  // Down on a panel, moves to `finger`, up there.
  void drop(Node* panel, Vec2 finger, int steps = 10) { h.drag(centre(panel), finger, steps); }
  // Down on a panel, then `moves` moves a frame apart around `finger` (2 units either side).
  void rub(Node* panel, Vec2 finger, int moves, bool lift = true) {
    h.down(centre(panel));
    for (int i = 0; i < moves; ++i) {
      game.frames(1);
      h.move({finger.x + (i % 2 ? 2.f : -2.f), finger.y});
    }
    game.frames(1);
    if (lift) h.up(finger);
  }

  // The fingers that put each tool's probe on its target.
  Vec2 thermometer_finger() const { return centre(s->Thermo_Ring); }
  Vec2 cuff_finger() const { return centre(s->Cuff_Ring) - Vec2{60, 55}; }
  Vec2 tube_finger() const { return centre(s->Steth_Ring) + Vec2{70, -35}; }
  Vec2 injection_finger() const { return centre(s->Injection_Mark) + Vec2{55, 70}; }
  static constexpr Vec2 kBlowerFinger{174, 457};  // its probe 210 right and 55 up, on the dust

  // One stage further; the waits are those until the next panel has come in.
  void Next() {
    switch (stage) {
      case Stage::start: at(1.05); drop(s->Thermo_Panel, thermometer_finger()); break;
      case Stage::thermometer: wait(7.6); drop(s->Steth_Panel, centre(s->Steth_Ring)); break;
      case Stage::stethoscope: wait(6.1); drop(s->Oxygen_Panel, centre(s->Oxygen_Ring)); break;
      case Stage::oxygen: wait(8.1); drop(s->Glucose_Panel, centre(s->Glucose_Ring)); break;
      case Stage::glucose: wait(12.1); drop(s->Cuff_Panel, cuff_finger()); break;
      case Stage::cuff:
        for (int press = 0; press < 3; ++press) {
          wait(press == 0 ? 2.2 : 1.1);
          tap(s->Cuff_Frames[1]);
        }
        break;
      case Stage::pumped: wait(4.1); drop(s->Tube_Panel, tube_finger()); break;
      case Stage::tube: wait(5.1); rub(s->Sono_Panel, centre(s->Sono_Area), 245); break;
      case Stage::sonography: wait(6.1); rub(s->Tissue_Panel, centre(s->Body_Tube), 245); break;
      case Stage::tissue: wait(3.1); drop(s->Injection_Panel, injection_finger()); break;
      case Stage::injection: wait(17.1); tap(s->Machine_Dust); break;
      case Stage::dust: wait(1.1); rub(s->Blower_Panel, kBlowerFinger, 245); break;
      case Stage::blower: wait(1.2); drop(s->Liquid_Panel, centre(s->Liquid_Zone)); break;
      case Stage::liquid: wait(3.7); rub(s->Towel_Panel, centre(s->Machine_Liquid), 245); break;
      case Stage::towel: wait(13.1); break;
      case Stage::picker:
        tap(s->Top_Icons[0]);
        wait(1.1);
        tap(s->Bottom_Tab);
        wait(1.1);
        tap(s->Bottom_Icons[2]);
        wait(1.1);
        break;
      case Stage::dressed: tap(s->Cert_Next); wait(2.2); break;
      case Stage::certificate: return;
    }
    stage = static_cast<Stage>(static_cast<int>(stage) + 1);
  }
  void Play_To(Stage last) {
    while (stage != last && stage != Stage::certificate) Next();
  }

  // The effects played since a mark, timed from it.
  struct Mark {
    std::size_t records;
    double clock;
  };
  Mark mark() const { return {game_test::mark(), platform::Engine::get().clock()}; }
  std::vector<Heard> heard_since(Mark m) const {
    std::vector<Heard> out;
    const auto& all = platform::Engine::get().records().all();
    for (std::size_t i = m.records; i < all.size(); ++i) {
      const platform::Record& r = all[i];
      if (r.kind != "audio" || r.name != "effect_play") continue;
      const std::string& file = r.args.at(0);
      out.push_back({is_praise(file) ? "praise" : file, r.clock - m.clock, r.args.at(2) == "true"});
    }
    return out;
  }
  // The times at which a file began to play since a mark.
  std::vector<double> times_of(const std::string& file, Mark m) const {
    std::vector<double> out;
    for (const Heard& x : heard_since(m))
      if (x.file == file) out.push_back(x.at);
    return out;
  }
};

}  // namespace hospital_test
