// A playthrough watched frame by frame: the step changes, each showing of the hint hand with the
// start of its gesture, the player's touches, and what the run left behind (bursts, missing assets,
// error logs). Checks a playthrough's hints against its touches.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/app/globals.h"
#include "game_support.h"
#include "garden_player.h"
#include "host/run.h"

namespace game_test {

struct Watched_Play {
  struct Hint_Start {
    double at;
    platform::Vec2 start;
  };
  std::vector<Step_Change> changes;
  std::vector<Hint_Start> hints;
  std::vector<Touch_Note> touches;
  // The success bursts in the order they were made: point and scale.
  std::vector<std::pair<platform::Vec2, float>> bursts;
  std::vector<std::string> scenes;  // the running scene after each stage
  std::vector<std::string> missing;
  std::vector<std::string> errors;
  int level_count_after_next = 0;
};

// Watches the activity `a` that `p` plays, every frame, until `Stop_Watch`.
inline void Watch(Watched_Play& out, const Activity_Frame* a, const Activity_Player& p) {
  struct Seen {
    int last;
    bool hand_was_shown = false;
  };
  auto seen = std::make_shared<Seen>(Seen{a->GenVar});
  platform::Engine::get().running_scene()->schedule(
      "watch",
      [&out, a, &p, seen](float) {
        if (a->GenVar != seen->last) {
          out.changes.push_back({p.now(), seen->last, a->GenVar});
          seen->last = a->GenVar;
        }
        const bool shown = a->Hint_Hand->visible();
        if (shown && !seen->hand_was_shown) out.hints.push_back({p.now(), a->Hint_Hand->position()});
        seen->hand_was_shown = shown;
      },
      0);
}

inline void Stop_Watch() { platform::Engine::get().running_scene()->unschedule("watch"); }

// The bursts made so far and the player's touches.
inline void Note_Play(Watched_Play& out, const Activity_Player& p) {
  for (platform::Node* n : garden_test::bursts(p.h)) out.bursts.push_back({n->position(), n->scale()});
  out.touches = p.touches;
}

// The missing assets and error logs of the whole run.
inline void Note_Leftovers(Watched_Play& out) {
  for (const auto& r : platform::Engine::get().records().of_kind("missing_asset")) out.missing.push_back(r.name);
  for (const auto& e : events({"log"}))
    if (!e.args.empty() && e.args[0] == "error") out.errors.push_back(e.name);
}

// Each hint starts where the touch it asks for goes down: on the box of the node the player's
// next touch takes. Gives the pictures of those nodes, each once per run of hints.
inline std::vector<std::string> Hinted(const Watched_Play& played) {
  std::vector<std::string> hinted;
  for (const auto& h : played.hints) {
    auto next = std::find_if(played.touches.begin(), played.touches.end(),
                             [&h](const Touch_Note& t) { return t.at >= h.at; });
    if (next == played.touches.end()) {
      ADD_FAILURE() << "a hint at " << h.at << " s with no touch after it";
      break;
    }
    SCOPED_TRACE(next->picture);
    EXPECT_TRUE(next->box.contains(h.start)) << h.start.x << ", " << h.start.y;
    if (hinted.empty() || hinted.back() != next->picture) hinted.push_back(next->picture);
  }
  return hinted;
}

// The way out of a watched playthrough once its next button is in: the tap, the level it set, the
// running scene after the fade (the loading screen) and after the loading screen (the next
// activity), then what the run left behind; the globals the way out set are put back.
inline void Leave_Watched(Watched_Play& out, Activity_Player& p) {
  out.scenes.push_back(running_scene());
  tap_picture(p.game, "next0.png");
  out.level_count_after_next = level_count;
  Stop_Watch();
  p.wait(0.9);
  out.scenes.push_back(running_scene());
  p.wait(9);
  out.scenes.push_back(running_scene());
  Note_Leftovers(out);
  level_count = 0;
  which_level = 0;
}

// The way out of a recorded playthrough: `until_next` seconds for the next button, its tap, the
// loading screen into `next_scene`, and one second of its set-up, so the script ends there.
template <class Player>
void Leave_Recorded(Player& p, double until_next, const char* next_scene) {
  p.wait(until_next);
  p.tap(p.h.find_one("next0.png"));
  p.wait(0.9);
  p.wait(9);
  ASSERT_EQ(running_scene(), next_scene);
  p.wait(1);
}

// Plays a bundled host script (host/scripts/NAME.txt) without the Java half, as a user would run
// it: it ends, with no missing asset and no error, after running `scenes` in that order. Gives the
// trace.
inline std::string Expect_Script_Plays(const std::string& name, std::initializer_list<const char*> scenes) {
  std::istringstream in;
  std::ostringstream out, err;
  const std::string path = std::string(HOST_SCRIPTS_DIR) + "/" + name + ".txt";
  const int code = host::host_main({"--no-java", "--trace", path}, in, out, err);
  EXPECT_EQ(code, host::kExitDone) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string trace = out.str();
  EXPECT_EQ(trace.find("\"kind\":\"missing_asset\""), std::string::npos);
  EXPECT_EQ(trace.find("\"error\""), std::string::npos);
  std::size_t at = 0;
  for (const char* scene : scenes) {
    at = trace.find(std::string("\"name\":\"") + scene + "\"", at);
    EXPECT_NE(at, std::string::npos) << scene << ", in its order";
    if (at == std::string::npos) break;
  }
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
  return trace;
}

}  // namespace game_test
