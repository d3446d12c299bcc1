// What the bathroom's pictures must be for its touches to work: the panel stickers stand 76.6 to
// 86.5 apart one above the other, so a sticker taller than 76 would share a touch with its
// neighbour and one touch would pick two.
#include <gtest/gtest.h>

#include <string>

#include "game_support.h"

namespace {

TEST(BathCatalogue, EachPanelStickerIsShortEnoughThatATouchPicksOne) {
  host::GameRunner game({.java = false});
  const platform::Catalogue& cat = platform::Engine::get().catalogue();
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "panel_sticker_0" + std::to_string(n) + ".png";
    SCOPED_TRACE(name);
    const auto size = cat.picture(name);
    ASSERT_TRUE(size.has_value());
    EXPECT_GT(size->height, 0);
    EXPECT_LT(size->height, 76);
  }
}

}  // namespace
