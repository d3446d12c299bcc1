// The data of the activity frame: the per-activity table, the shared preloads, the praise voice
// and the one-effect methods.
#include <iterator>
#include <string>

#include "game/frame/activity_frame.h"

namespace {

using enum IconAtStart;
using enum NextOpens;

// A row's place must equal its tile minus 1, because Activity_Table indexes by position and never
// reads the tile column; swapping two rows would hand each tile the other's view. level_count is
// the tile plus 1 on the first eight rows and goes back to 1 on the ninth, the one row that opens
// the menu instead of the loading screen.
const Activity_Info kActivities[9] = {
    // tile, class, tag, which_level, icon, level_count, opens, delay, move to, stop actions
    {1, "BagPack_View", 500, -1, hide_then_usual, 2, loading_screen, 1, false, false},
    {2, "Garden_View", 600, 2, hide_only, 3, loading_screen, 16, false, false},
    {3, "Surgery_View", 300, 3, hospital, 4, loading_screen, 2, false, false},
    {4, "Care_View", 800, -1, usual, 5, loading_screen, 5, false, false},
    {5, "Bath_View", 400, -1, usual, 6, loading_screen, 3, false, false},
    {6, "Baby_Bath_View", 1100, -1, usual, 7, loading_screen, 3.5f, false, false},
    {7, "Eating_View", 700, -1, usual, 8, loading_screen, 6, true, true},
    {8, "Teeth_View", 900, -1, usual, 9, loading_screen, 1, false, false},
    {9, "School_Bagpack_View", 1000, -1, usual, 1, menu, 2, true, false},
};

// The files named in kOneEffects and Praise_Table, and the water sound of tile 8, are all listed
// here too. A file added to those tables needs an entry here as well to be among the preloads, and
// then a new count in the assertion below.
const char* const kSharedEffects[] = {
    "crying_baby.mp3", "crying1.mp3", "laughs2.mp3", "allien_pain_1.mp3", "Gargle_Close1.mp3",
    "p7s_paper1.mp3", "soap_and_shampoo_rubbing.mp3", "soap_bubbles.mp3", "splash_on_water.mp3", "notGood.mp3",
    "bomb.mp3", "no.mp3", "oh_no.mp3", "towel_face_clean.mp3", "Spit.mp3",
    "Rubber_Squez.mp3", "wipe_window_rub_2.mp3", "maker_pouring_water_to_glass.mp3", "brushing_teeth.mp3",
    "bubble.mp3", "Germ_kill_4.mp3", "cleaningSpray2.mp3", "PlaneSound.mp3", "rubbing_cream.mp3",
    "bottle_close_shake.mp3", "pour.mp3", "garden_dig.mp3", "Electric.mp3", "P043_screw_putdown.mp3",
    "P043_screw_rotate.mp3", "Calling.mp3", "Dial_Number.mp3", "Ambulance_Speech.mp3", "Ambulance.mp3",
    "maker_eating_cake.mp3", "Sleeping_Music.mp3", "drink_syrup.mp3", "pouring123.mp3",
    "liquid_mixer_button.mp3", "making_coconut_oil_pouring.mp3", "Bagpack.mp3", "Effect_water.mp3",
    "brush_brushing_hair.mp3", "cleaningSpray.mp3", "Flush.mp3", "clean_floor.mp3", "Weight_Machine.mp3",
    "BabyBirth10.mp3", "Cry.mp3", "Curtain.mp3", "washing-machine-3.mp3", "BabyBirth.mp3",
    "injection_levels.mp3", "cream_squeez.mp3", "Airpump12.mp3", "particles_sparkle12.mp3",
    "timer_clock_tick_loop12.mp3", "Breath.mp3", "cheer.mp3", "Claping.mp3", "steotscope_heart_beat.mp3",
    "machine_button.mp3", "general_tools_back_to_place.mp3", "BGM_game3_brisk.mp3", "amezing123.mp3",
    "awesome123.mp3", "button_touch_Wood.mp3", "button_touch123.mp3", "fantastic123.mp3", "great123.mp3",
    "open_the_popup.mp3", "Pachhu_gayu.mp3", "particles_sound.mp3", "perfect123.mp3", "tool_aayu.mp3",
    "well_done123.mp3", "wonderful123.mp3",
};

// The array takes its size from its initializers, so an added or dropped name would otherwise go
// unnoticed. Only the count is checked: a misspelt name that keeps the total at 77 still builds.
static_assert(std::size(kSharedEffects) == 77, "every activity preloads the same 77 effects");

// One_Effect_File hands out `file` and Effect_Key hands out `key`. Both point to string literals,
// so the results stay valid for the whole run.
struct OneEffect {
  Effect_Method method;
  const char* key;
  const char* file;
};

// Rows are found by comparing `method`, so their order is free, but a second row for the same
// method would never be reached. Keys are distinct while files repeat: Powder_Sound and
// Powder_Sound2 share pour.mp3, and SleepingMusic_Method and Tape_Music share Sleeping_Music.mp3,
// so a file doesn't identify its method.
const OneEffect kOneEffects[] = {
    {Effect_Method::ToolCome_Sound, "ToolCome_Sound", "tool_aayu.mp3"},
    {Effect_Method::ToolBack_Sound, "ToolBack_Sound", "Pachhu_gayu.mp3"},
    {Effect_Method::PopupOpen_Sound, "PopupOpen_Sound", "open_the_popup.mp3"},
    {Effect_Method::Touchwood_Sound, "Touchwood_Sound", "button_touch_Wood.mp3"},
    {Effect_Method::ThrowTrash_Sound, "ThrowTrash_Sound", "general_tools_back_to_place.mp3"},
    {Effect_Method::Cream_Sound, "Cream_Sound", "cream_squeez.mp3"},
    {Effect_Method::Water_Sound, "Water_Sound", "Effect_water.mp3"},
    {Effect_Method::Pouring_Sound, "Pouring_Sound", "making_coconut_oil_pouring.mp3"},
    {Effect_Method::Powder_Sound, "Powder_Sound", "pour.mp3"},
    {Effect_Method::Powder_Sound2, "Powder_Sound2", "pour.mp3"},
    {Effect_Method::Drinking_Sound, "Drinking_Sound", "drink_syrup.mp3"},
    {Effect_Method::Eating_Sound, "Eating_Sound", "maker_eating_cake.mp3"},
    {Effect_Method::WaterPouring_Sound, "WaterPouring_Sound", "pouring123.mp3"},
    {Effect_Method::Breath_Sound, "Breath_Sound", "Breath.mp3"},
    {Effect_Method::Oven_Done_Sound, "Oven_Done_Sound", "particles_sparkle12.mp3"},
    {Effect_Method::Oven_Timer_Sound, "Oven_Timer_Sound", "timer_clock_tick_loop12.mp3"},
    {Effect_Method::Ambulance_Sound, "Ambulance_Sound", "Ambulance.mp3"},
    {Effect_Method::Calling_Sound, "Calling_Sound", "Calling.mp3"},
    {Effect_Method::Service_Sound, "Service_Sound", "Ambulance_Speech.mp3"},
    {Effect_Method::SleepingMusic_Method, "SleepingMusic_Method", "Sleeping_Music.mp3"},
    {Effect_Method::Baby_Cry, "Baby_Cry", "crying_baby.mp3"},
    {Effect_Method::Baby_Happy, "Baby_Happy", "laughs2.mp3"},
    {Effect_Method::Injection_Sound, "Injection_Sound", "injection_levels.mp3"},
    {Effect_Method::Machine_Sound, "Machine_Sound", "machine_button.mp3"},
    {Effect_Method::HeartBeat, "HeartBeat", "steotscope_heart_beat.mp3"},
    {Effect_Method::Curtain_Sound, "Curtain_Sound", "Curtain.mp3"},
    {Effect_Method::WeightMachine_Sound, "WeightMachine_Sound", "Weight_Machine.mp3"},
    {Effect_Method::Plane_Sound, "Plane_Sound", "PlaneSound.mp3"},
    {Effect_Method::BoltRotate_Sound, "BoltRotate_Sound", "P043_screw_rotate.mp3"},
    {Effect_Method::BoltPut_Sound, "BoltPut_Sound", "P043_screw_putdown.mp3"},
    {Effect_Method::Digging_Sound, "Digging_Sound", "garden_dig.mp3"},
    {Effect_Method::Shake_Sound, "Shake_Sound", "bottle_close_shake.mp3"},
    {Effect_Method::Tape_Music, "Tape_Music", "Sleeping_Music.mp3"},
    {Effect_Method::Gargle_Sound, "Gargle_Sound", "Gargle_Close1.mp3"},
    {Effect_Method::Spray_Sound, "Spray_Sound", "cleaningSpray2.mp3"},
    {Effect_Method::Bubble_Sound, "Bubble_Sound", "bubble.mp3"},
    {Effect_Method::Spit_Sound, "Spit_Sound", "Spit.mp3"},
    {Effect_Method::GreenPlucker_Sound, "GreenPlucker_Sound", "towel_face_clean.mp3"},
};

}  // namespace

// Tiles count from 1 and the array from 0, so tile 8 reads index 7, Teeth_View. The range is
// tested before the subtraction: 0, a negative tile or 10 gets the row of tile 1, with no sign to
// the caller.
const Activity_Info& Activity_Table(int tile) { return kActivities[(tile >= 1 && tile <= 9 ? tile : 1) - 1]; }

// The span owns nothing, but the array behind it has static storage, so a copy of the span may be
// kept.
const std::span<const char* const> Shared_Effect_List{kSharedEffects};

// Valid indexes are 0 to 7. The eight slots hold seven different files, as fantastic123.mp3 sits
// at both 2 and 4; an even draw would pick it twice as often as another.
const char* const Praise_Table[8] = {"amezing123.mp3", "awesome123.mp3", "fantastic123.mp3", "wonderful123.mp3",
                                     "fantastic123.mp3", "great123.mp3", "perfect123.mp3", "well_done123.mp3"};

const char* One_Effect_File(Effect_Method method, int tile) {
  // This has to come before the search, since the table has its own Water_Sound row and would
  // answer Effect_water.mp3 for tile 8 too.
  if (method == Effect_Method::Water_Sound && tile == 8) return "maker_pouring_water_to_glass.mp3";
  for (const auto& e : kOneEffects)
    if (method == e.method) return e.file;
  // A method without a row ends here, so the result needs a null test before it is used as a file
  // name.
  return nullptr;
}

// No tile is taken, so Water_Sound keeps one key even on tile 8, where One_Effect_File picks
// another file.
const char* Effect_Key(Effect_Method method) {
  for (const auto& e : kOneEffects)
    if (method == e.method) return e.key;
  // A missing row gives a non-null pointer here, unlike in One_Effect_File, so a null test can't
  // detect it.
  return "";
}
