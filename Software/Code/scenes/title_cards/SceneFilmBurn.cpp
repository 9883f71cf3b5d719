/*
 * Drives a burn with two values: burn_phase, where 2 asks for a capture and 1 burns, and
 * white_level, which Draw lowers while leaving is 0 and raises while it is 1. Step captures,
 * advances the burn and changes the room; Draw paints and moves the white. The two depend on each
 * other, since Step's room change waits for the white_level that Draw builds up.
 */
#include "Software/Code/scenes/title_cards/SceneFilmBurn.h"

#include "Software/Code/scenes/title_cards/FilmBurn.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using enum qwv2::catalogue::RoomId;

constexpr double kSceneBurnBurning = 1;
constexpr double kSceneBurnRequested = 2;
constexpr int32_t kSceneBurnShowSteps = 540;
constexpr double kSceneBurnWhiteStep = 0.01;

struct SceneBurnOverlay {
    RoomId room;
    SpriteId sprite;
};

constexpr SceneBurnOverlay kSceneBurnOverlays[] = {
    {rmNoPauseA, SpriteId::sprite_3522}, {rmNoPauseB, SpriteId::sprite_3529}, {room_274, SpriteId::sprite_3529},
    {rmNoPauseC, SpriteId::sprite_3527}, {rmNoPauseD, SpriteId::sprite_3526}, {rmNoPauseE, SpriteId::sprite_3528},
};

// The room's overlay picture; -1 (none) in any other room.
double scene_burn_overlay()
{
    for (const SceneBurnOverlay& row : kSceneBurnOverlays)
        if (current_room() == ToIndex(row.room)) return ToIndex(row.sprite);
    return -1;
}

void scene_burn_leave_when_white(GMLInstance* self)
{
    // Rooms that fade in start at 1, so the burn must not begin before Draw has lowered
    // white_level; a burning step that still finds 1 leaves the room at once.
    if (get(self, VariableId::white_level) < 1) return;
    Value ignored;
    if (current_room() == ToIndex(rmNoPauseB)) gml::room_goto(ignored.out(), Value(ToIndex(room_268)));
    else gml::room_goto_next(ignored.out());
}

// The view in white at the level given, added over the picture.
void scene_burn_white_cover(double level)
{
    // Adding black changes nothing and adding white fills the view; level 0.5 adds a mid grey.
    // Additive mode is still on when this returns.
    gml::draw_set_blend_mode(Value(gml::bm_add));
    gml::draw_set_colour(Value(merge_colour(kBlack, kWhite, level)));
    gml::draw_rectangle(Value(-10), Value(-10), Value(global_number(GlobalSlot::camera_width) + 10),
                        Value(global_number(GlobalSlot::camera_height) + 10), Value(0));
}

}  // namespace

void objSceneFilmBurn_Create(GMLInstance* self, GMLInstance*)
{
    qwv2::cards::film_burn_create(self);
    set(self, VariableId::leaving, 0);
    set(self, VariableId::white_level, current_room() == ToIndex(rmNoPauseA) ? 0 : 1);
}

void objSceneFilmBurn_Step(GMLInstance* self, GMLInstance*)
{
    // Runs in every phase, so the surface is looked after even before a burn is asked for.
    qwv2::cards::film_burn_keep_surface(self);
    if (get(self, VariableId::burn_phase) == kSceneBurnBurning) {
        qwv2::cards::film_burn_step(self);
        scene_burn_leave_when_white(self);
    }
    // Tested after the burning phase, so the step that captures does not burn yet; film_burn_step
    // first runs on the next one.
    if (get(self, VariableId::burn_phase) == kSceneBurnRequested) {
        qwv2::cards::film_burn_capture(self, scene_burn_overlay());
        set(self, VariableId::burn_phase, kSceneBurnBurning);
        gml::instance_alarm_set_steps(self->alarms, 0, kSceneBurnShowSteps);
    }
}

void objSceneFilmBurn_Draw(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::burn_phase) == kSceneBurnBurning) {
        qwv2::cards::film_burn_draw_frame(self);
        if (get(self, VariableId::leaving) == 1) {
            const double white = get(self, VariableId::white_level);
            if (white < 1) set(self, VariableId::white_level, white + kSceneBurnWhiteStep);
            scene_burn_white_cover(white);
            gml::draw_set_blend_mode(Value(gml::bm_normal));
        }
        qwv2::cards::film_burn_grain_and_vignette(self);
        gml::draw_set_colour(Value(kWhite));
    }
    // While leaving is set the fade in is skipped, so white_level is never raised and lowered in
    // one draw.
    if (get(self, VariableId::leaving) != 0) return;
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(global_number(GlobalSlot::camera_width)),
                                  Value(global_number(GlobalSlot::camera_height)), Value(0));
    // Drawn before it is lowered: a room starting at 1 shows full white first.
    const double white = get(self, VariableId::white_level);
    if (white <= 0) return;
    scene_burn_white_cover(white);
    qwv2::cards::film_burn_grain_and_vignette(self);
    set(self, VariableId::white_level, white - kSceneBurnWhiteStep);
}
