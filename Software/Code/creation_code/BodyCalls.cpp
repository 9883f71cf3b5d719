/*
 * Bridges the plain C++ arguments of the creation-code bodies to the calling form of the scripts.
 * Numbers are wrapped in a Value, and a local Value gives the script a place to write its result,
 * which is dropped when the wrapper returns. The timer and level jump calls take that result slot
 * alone, while others also receive the body's instances.
 */
#include "Software/Code/creation_code/BodyCalls.h"

#include "Software/Code/chapter_tables/LevelEntryState.h"
#include "Software/Code/chapter_tables/RoomTables.h"
#include "Software/Code/creation_code/FloorRevisitCheck.h"
#include "Software/Code/progress/ProgressServices.h"
#include "Software/Code/progress/controller/TempSave.h"
#include "Software/Code/progress/files/NativeSettings.h"
#include "Software/Code/results/AchievementHub.h"
#include "Software/Code/shared_scripts/camera/CameraScripts.h"
#include "Software/Code/shared_scripts/paths/GridPaths.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::creation_code {

using gml::script::Value;

void reset_level_state(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value result;
    level_state_reset(result.out(), self, other);
}

void start_level_timer()
{
    Value result;
    level_timer_start(result.out());
}

void request_level_jump()
{
    Value result;
    level_jump_request(result.out());
}

void cancel_level_jump()
{
    Value result;
    level_jump_cancel(result.out());
}

void write_checkpoint(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value result;
    tempsave_write(result.out(), self, other);
}

// path_grid_build takes no arguments and no result slot, so nothing is wrapped here.
void build_path_grid() { path_grid_build(); }

void set_persistent_number(double value)
{
    Value result;
    persistent_number_set(result.out(), Value(value));
}

void unlock_achievement(gml::GMLInstance* self, gml::GMLInstance* other, double n)
{
    Value result;
    achievement_unlock(result.out(), self, other, Value(n));
}

// The second instance is not passed on: ending_flag takes self and two plain numbers.
void set_ending_flag(gml::GMLInstance* self, gml::GMLInstance*, double index, double value)
{
    ending_flag(self, index, value);
}

void centre_camera(gml::GMLInstance* self, gml::GMLInstance* other, double x, double y)
{
    Value result;
    camera_centre_on_point(result.out(), self, other, Value(x), Value(y));
}

void revisit_floor(gml::GMLInstance* self, gml::GMLInstance* other) { floor_revisit_check(self, other); }

}  // namespace qwv2::creation_code
