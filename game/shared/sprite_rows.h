// Node inventories written as tables: one row per node, made in the order of the rows. Every
// set-up makes its sprites, series, probes, particle systems, skeletons, labels and plain layers
// this way. Places are design points; a uniform scale is Design_Scale times the row's, a
// per-axis one Design_ScaleX and Design_ScaleY times the row's.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/label.h"
#include "platform/node.h"
#include "platform/particles.h"
#include "platform/skeleton.h"

struct Sprite_Row {
  platform::Sprite** member;  // where the new sprite is kept; may be null
  const char* picture;
  platform::Vec2 at;          // design point
  float scale = 1;            // times Design_Scale, or times Design_ScaleX and Design_ScaleY when per axis
  bool per_axis = false;
  bool shown = true;
  int z = 0;
  std::uint8_t opacity = 255;
  platform::Vec2 anchor{0.5f, 0.5f};
};

// Makes one sprite of `row`, adds it to `parent` at the row's z plus `z_shift` and keeps it in
// the row's member.
platform::Sprite* Make_Sprite(platform::Node* parent, const Sprite_Row& row, int z_shift = 0);
// Makes the sprites of `rows` in order.
void Make_Sprites(platform::Node* parent, std::span<const Sprite_Row> rows, int z_shift = 0);

// A picture of a numbered series such as "garbage_0%d.png".
std::string Series(const char* format, int k);

// A numbered series of pictures, one sprite each, kept in `members` in order: the k-th member
// shows Series(format, first + k). The other fields are a Sprite_Row's, the same for every member.
struct Series_Row {
  std::span<platform::Sprite*> members;  // as many sprites as members
  const char* format;                     // "water_0%d.png"
  platform::Vec2 at;                      // every member's place, unless `places` gives one each
  float scale = 1;
  bool per_axis = false;
  bool shown = true;
  int z = 0;
  std::uint8_t opacity = 255;
  platform::Vec2 anchor{0.5f, 0.5f};
  int first = 1;                              // the number of the first picture
  int only_shown = 0;                         // the number of the one picture shown; 0: `shown` for all
  std::span<const platform::Vec2> places{};  // one place per member, in order
};
void Make_Series(platform::Node* parent, const Series_Row& row);
void Make_Series(platform::Node* parent, std::span<const Series_Row> rows);

// A hit probe or hit zone: a hidden "Gen_efault.png" with a per-axis scale, whose box stands for
// the working end of a tool or for a target.
struct Probe_Row {
  platform::Sprite** member;
  platform::Vec2 at;
  platform::Vec2 scale{1, 1};  // times Design_ScaleX and Design_ScaleY
  int z = 0;
};
platform::Sprite* Make_Probe(platform::Node* parent, const Probe_Row& row);
void Make_Probes(platform::Node* parent, std::span<const Probe_Row> rows);

// A particle system from a ".plist" file.
struct Particle_Row {
  platform::Particles** member;  // may be null
  const char* file;
  platform::Vec2 at;
  float scale = 1;  // times Design_Scale, or times Design_ScaleX and Design_ScaleY when per axis
  bool per_axis = false;
  bool shown = true;
  int z = 0;
};
platform::Particles* Make_Particle(platform::Node* parent, const Particle_Row& row);
void Make_Particles(platform::Node* parent, std::span<const Particle_Row> rows);

// A skeleton read from its files at Design_Scale, then scaled per axis.
struct Skeleton_Row {
  platform::Skeleton** member;
  const char* json;
  const char* atlas;
  platform::Vec2 at;
  platform::Vec2 scale{1, 1};       // times Design_ScaleX and Design_ScaleY
  float time_scale = 1;
  const char* animation = nullptr;  // looped on track 0 from the start; none when null
  bool shown = true;
  int z = 0;
  std::uint8_t opacity = 255;
};
platform::Skeleton* Make_Skeleton(platform::Node* parent, const Skeleton_Row& row);
void Make_Skeletons(platform::Node* parent, std::span<const Skeleton_Row> rows);

// A text label.
struct Label_Row {
  platform::Label** member;
  const char* text;
  const char* font;  // "fonts/arial.ttf"
  float size;
  platform::Vec2 at;
  std::optional<platform::Vec2> scale{};  // per axis; none: the label keeps its own scale 1
  bool shown = true;
  int z = 0;
  platform::Color3 color{};               // white unless given
  platform::HAlign h = platform::HAlign::left;
  platform::VAlign v = platform::VAlign::top;
  platform::Size dimensions{};            // no fixed box unless given
};
platform::Label* Make_Label(platform::Node* parent, const Label_Row& row);
void Make_Labels(platform::Node* parent, std::span<const Label_Row> rows);

// A plain layer at the parent's origin, such as a popup that opens by scaling to 1.
struct Layer_Row {
  platform::Layer** member;
  float scale = 1;  // times Design_Scale; 0 keeps a popup closed
  int z = 0;
};
platform::Layer* Make_Layer(platform::Node* parent, const Layer_Row& row);
void Make_Layers(platform::Node* parent, std::span<const Layer_Row> rows);
