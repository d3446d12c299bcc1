// The bathroom as the player meets it.
#include <gtest/gtest.h>

#include "bath_player.h"
#include "game/app/globals.h"

using namespace game_test;
using namespace bath_test;
using platform::Engine;
using platform::Vec2;

namespace {

TEST(BathSmoke, StepsThrough) {
  Bath p;
  struct S { Stage s; int step; } stages[] = {
      {Stage::cracks, 3}, {Stage::stickers, 21}, {Stage::toys, 23}, {Stage::swept, 26}, {Stage::showered, 28},
      {Stage::mopped, 30}, {Stage::sprayed, 33}, {Stage::sponged, 36}, {Stage::soaped, 40}, {Stage::scrubbed, 42},
      {Stage::piped, 44}};
  Stage prev = Stage::start;
  for (auto [s, step] : stages) {
    (void)prev;
    switch (s) {
      case Stage::cracks: p.Mend_Cracks(); break;
      case Stage::stickers: p.Decorate(); break;
      case Stage::toys: p.Throw_Toys(); break;
      case Stage::swept: p.Sweep(); break;
      case Stage::showered: p.Shower(); break;
      case Stage::mopped: p.Mop(); break;
      case Stage::sprayed: p.Spray(); break;
      case Stage::sponged: p.Sponge(); break;
      case Stage::soaped: p.Soap(); break;
      case Stage::scrubbed: p.Scrub(); break;
      case Stage::piped: p.Place_Pipe(); break;
      default: break;
    }
    ASSERT_EQ(p.step(), step) << static_cast<int>(s);
  }
}

}  // namespace
