/*
 * Turns a menu tile number into a new scene by calling the static make_scene of the matching
 * activity view, so the menu side needs none of the view headers.
 */
#include "game/activities/activity_scenes.h"

#include "game/activities/baby_bath/baby_bath_view.h"
#include "game/activities/bagpack/bagpack_view.h"
#include "game/activities/bath/bath_view.h"
#include "game/activities/care/care_view.h"
#include "game/activities/eating/eating_view.h"
#include "game/activities/garden/garden_view.h"
#include "game/activities/school_bagpack/school_bagpack_view.h"
#include "game/activities/surgery/surgery_view.h"
#include "game/activities/teeth/teeth_view.h"

platform::Scene* Activity_Scene(int tile) {
  switch (tile) {
    case 1: return BagPack_View::make_scene();
    case 2: return Garden_View::make_scene();
    case 3: return Surgery_View::make_scene();
    case 4: return Care_View::make_scene();
    case 5: return Bath_View::make_scene();
    case 6: return Baby_Bath_View::make_scene();
    case 7: return Eating_View::make_scene();
    case 8: return Teeth_View::make_scene();
    case 9: return School_Bagpack_View::make_scene();
    // No scene is built here, so a caller must test for null before it runs or switches to the
    // result.
    default: return nullptr;
  }
}
