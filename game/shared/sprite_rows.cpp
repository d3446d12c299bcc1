/*
 * Turns table rows into nodes: a maker creates one node from its row, sets it up, adds it to the
 * parent and hands it to the row's member. The plural makers walk a table in order, most of them
 * through one shared loop. A series row is unfolded into single sprite rows, so its pictures take
 * the same path as any other sprite.
 */
#include "game/shared/sprite_rows.h"

#include <cstdio>

#include "game/app/globals.h"
#include "game/frame/toolkit.h"
#include "platform/log.h"

using namespace platform;

namespace {

void Set_Scale(Node* node, float scale, bool per_axis) {
  if (per_axis) {
    node->set_scale(Design_ScaleX() * scale, Design_ScaleY() * scale);
  } else {
    node->set_scale(Design_Scale() * scale);
  }
}

template <class Row, class Maker>
void Make_All(Node* parent, std::span<const Row> rows, Maker make) {
  for (const Row& row : rows) make(parent, row);
}

template <class T>
T* Keep(T* node, T** member) {
  // A row without a member is allowed: the node then lives on under its parent and is handed out
  // only as the return value, which the table loops drop.
  if (member) *member = node;
  return node;
}

}  // namespace

Sprite* Make_Sprite(Node* parent, const Sprite_Row& row, int z_shift) {
  Sprite* s = Sprite::make(row.picture);
  s->set_position(DP(row.at));
  Set_Scale(s, row.scale, row.per_axis);
  s->set_visible(row.shown);
  s->set_opacity(row.opacity);
  // A centre anchor is not set, so such a sprite keeps the one it was made with.
  if (row.anchor != Vec2{0.5f, 0.5f}) s->set_anchor(row.anchor);
  parent->add_child(s, row.z + z_shift);
  return Keep(s, row.member);
}

void Make_Sprites(Node* parent, std::span<const Sprite_Row> rows, int z_shift) {
  // Has its own loop because `z_shift` must reach `Make_Sprite`, and the call in `Make_All` passes
  // only the parent and the row.
  for (const Sprite_Row& row : rows) Make_Sprite(parent, row, z_shift);
}

std::string Series(const char* format, int k) {
  char name[64];
  // The finished name must fit in 63 characters; `snprintf` cuts off the rest.
  std::snprintf(name, sizeof name, format, k);
  return name;
}

void Make_Series(Node* parent, const Series_Row& row) {
  if (!row.places.empty() && row.places.size() != row.members.size())
    log_write(LogPriority::warn, "Make_Series",
              std::string(row.format) + " has " + std::to_string(row.places.size()) + " places for " +
                  std::to_string(row.members.size()) + " pictures; the others stand at the row's place");
  for (std::size_t i = 0; i < row.members.size(); ++i) {
    const int k = row.first + static_cast<int>(i);
    const std::string picture = Series(row.format, k);
    // With 3 places for 5 members, members 0 to 2 take their own place and members 3 and 4 stand
    // at the row's `at`; surplus places are ignored.
    const Vec2 at = i < row.places.size() ? row.places[i] : row.at;
    // `only_shown` is compared with the picture's number, not with the index: with `first` 1 and
    // `only_shown` 3, `members[2]` alone is shown, whatever `shown` says.
    const bool shown = row.only_shown ? k == row.only_shown : row.shown;
    Make_Sprite(parent, {&row.members[i], picture.c_str(), at, row.scale, row.per_axis, shown, row.z, row.opacity,
                         row.anchor});
  }
}

void Make_Series(Node* parent, std::span<const Series_Row> rows) {
  // The lambda picks the one-row overload; the bare name `Make_Series` is overloaded, so the
  // template could not deduce its type.
  Make_All(parent, rows, [](Node* p, const Series_Row& row) { Make_Series(p, row); });
}

Sprite* Make_Probe(Node* parent, const Probe_Row& row) {
  return Keep(Make_Hit_Zone(parent, row.at, row.scale.x, row.scale.y, row.z), row.member);
}

void Make_Probes(Node* parent, std::span<const Probe_Row> rows) { Make_All(parent, rows, Make_Probe); }

Particles* Make_Particle(Node* parent, const Particle_Row& row) {
  Particles* p = Particles::make(row.file);
  p->set_position(DP(row.at));
  Set_Scale(p, row.scale, row.per_axis);
  p->set_visible(row.shown);
  parent->add_child(p, row.z);
  return Keep(p, row.member);
}

void Make_Particles(Node* parent, std::span<const Particle_Row> rows) { Make_All(parent, rows, Make_Particle); }

Skeleton* Make_Skeleton(Node* parent, const Skeleton_Row& row) {
  Skeleton* s = Skeleton::make(row.json, row.atlas, Design_Scale());
  s->set_position(DP(row.at));
  s->set_scale(Design_ScaleX() * row.scale.x, Design_ScaleY() * row.scale.y);
  s->set_visible(row.shown);
  s->set_opacity(row.opacity);
  parent->add_child(s, row.z);
  s->set_time_scale(row.time_scale);
  if (row.animation) s->play(0, row.animation, true);
  return Keep(s, row.member);
}

void Make_Skeletons(Node* parent, std::span<const Skeleton_Row> rows) { Make_All(parent, rows, Make_Skeleton); }

Label* Make_Label(Node* parent, const Label_Row& row) {
  Label* label = Label::make(row.text, row.font, row.size, row.dimensions, row.h, row.v);
  label->set_position(DP(row.at));
  // Without a scale the design scale is not applied either, though the label's place is still
  // converted from design points.
  if (row.scale) label->set_scale(Design_ScaleX() * row.scale->x, Design_ScaleY() * row.scale->y);
  label->set_visible(row.shown);
  label->set_color(row.color);
  parent->add_child(label, row.z);
  return Keep(label, row.member);
}

void Make_Labels(Node* parent, std::span<const Label_Row> rows) { Make_All(parent, rows, Make_Label); }

Layer* Make_Layer(Node* parent, const Layer_Row& row) {
  Layer* layer = Layer::make();
  // A row scale of 0 stays 0 whatever the design scale, so a closed popup is closed on every
  // screen.
  layer->set_scale(Design_Scale() * row.scale);
  parent->add_child(layer, row.z);
  return Keep(layer, row.member);
}

void Make_Layers(Node* parent, std::span<const Layer_Row> rows) { Make_All(parent, rows, Make_Layer); }
