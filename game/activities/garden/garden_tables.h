// The garden's step-keyed tables and its node inventories.
#pragma once

#include <span>

#include "game/activities/garden/garden_view.h"

namespace garden {

using platform::Vec2;

std::span<const HintCase> Hints();
std::span<const BurstCase> Bursts();
std::span<const SetterCase> Setters();

// The bits of trash: where each lies and where a release takes it.
extern const Vec2 kTrashHomes[8];

// A dust patch: the picture's place and the invisible area that counts its sweeping.
struct Patch_Row {
  Vec2 picture;
  Vec2 area;
  float sx, sy;
};
extern const Patch_Row kPatches[3];

// A picnic item with its faint copy: tapped at `tap`, dragged at tap + 1, placed at tap + 2.
struct Picnic_Row {
  platform::Sprite* Garden_View::*item;
  platform::Sprite* Garden_View::*ghost;
  const char* picture;
  float scale;
  Vec2 place;
  int tap;
};
extern const Picnic_Row kPicnic[7];
// Where every item comes in and waits to be tapped, and where it waits before.
inline constexpr Vec2 kPicnicSpot{384, 116.281898f};
inline constexpr Vec2 kPicnicParked{1184, 116.281898f};

// Where things rest and where a release takes them.
inline constexpr Vec2 kBroomPlace{389.999146f, 292.957886f};
inline constexpr Vec2 kBottlePlace{45.59935f, 412.845154f};
inline constexpr Vec2 kFullGlass{316.799225f, 214.53537f};
inline constexpr Vec2 kHeadphonesPlace{643.199036f, 187.493149f};
inline constexpr Vec2 kJuiceBoxPlace{693.59906f, 535.436584f};

// The phone's keys: key k (from 1) in column (k - 1) % 3 and row (k - 1) / 3.
extern const float kKeyColumns[3];
extern const float kKeyRows[4];
extern const Vec2 kDigitPlaces[3];

}  // namespace garden
