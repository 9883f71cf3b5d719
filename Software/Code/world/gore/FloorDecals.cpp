#include "Software/Code/world/gore/FloorDecals.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/gore/FloorPaintingPass.h"

#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/kit/gore/FloorDecalScripts.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::shared;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::VariableId;

// The value of a surface variable that holds no surface.
constexpr double kNoSurface = -1234.0;
// After a load the floor picture is taken once more this many steps later
// (alarm 1), once the loaded room has settled.
constexpr int32_t kRecaptureSteps = 5;

// The rooms that keep no floor decals: the controller ends itself there.
constexpr RoomId kRoomsWithoutDecals[] = {RoomId::room_19,  RoomId::room_51,  RoomId::room_52,  RoomId::room_53,
                                          RoomId::room_331, RoomId::room_333, RoomId::room_335, RoomId::room_336,
                                          RoomId::room_158, RoomId::room_159, RoomId::room_160};

// The draw-only layers the controller makes at its own place, in this
// order: the fragments' speed flash, the player bullets' glow, the impact
// sparks' flicker, the obstacles and the stream shots' glow.
constexpr ObjectId kDrawLayers[] = {ObjectId::objSpeedFlashRenderer, ObjectId::objProjectileGlow,
                                    ObjectId::objFlickerGlowRenderer, ObjectId::objObstacleDrawLayer,
                                    ObjectId::objShotGlowLayer};

// The render-target kind of the floor surface.
constexpr double kFloorSurfaceKind = 0.0;
// How much the pulse grows every drawn frame.
constexpr double kPulseStep = 4.0;

// The repairs after a temporary save was loaded: the award statistics are
// read back from their file (the load took the script array back to the
// checkpoint, and the next award writes the file whole from it), the
// level's list loses what it gained since the save, the picture is taken
// once more 5 steps later, the music that the restart key left in
// "restartmusic" plays again, and room 196's set piece is put back.
void repair_after_load(GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    achievement_stats_load(ignored.out(), self, other);
    level_list_restore(ignored.out(), self, other);
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, 1, kRecaptureSteps);
    restart_music_resume(ignored.out(), self, other);
    room196_set_piece_restore(ignored.out(), self, other);
}

void run_capture(GMLInstance* self)
{
    Value ignored;
    scene_capture_to_surface(ignored.out(), self, self);
}

// Where both surfaces are drawn: half a pixel in under Direct3D while the
// death and restart controller exists.
double draw_offset()
{
    const int32_t credits = named_resources().objCreditsRoll;
    if (TxUseDirect3D() == 0 || credits < 0) return 0.0;
    return exists(credits) ? 0.5 : 0.0;
}

bool surface_live(GMLInstance* self, VariableId surface)
{
    Value live;
    gml::surface_exists(live.out(), slot(self, surface));
    return live.Number() > 0.0;
}

// A new floor surface of twice the room's size, cleared transparent.
void make_floor_surface(GMLInstance* self)
{
    Value width(gml::value_number(&gml::room_width_global()) * 2.0);
    Value height(gml::value_number(&gml::room_height_global()) * 2.0);
    Value kind(kFloorSurfaceKind), made;
    gml::surface_create_keyed(made.out(), width.get(), height.get(), kind.get());
    set(self, VariableId::surf, made.Number());
    gml::surface_set_target(slot(self, VariableId::surf));
    Value black(0.0), transparent(0.0);
    gml::draw_clear_alpha(black.get(), transparent.get());
    gml::surface_reset_target();
}

void draw_scaled(GMLInstance* self, VariableId surface, double offset, double scale)
{
    if (!surface_live(self, surface)) return;
    Value x(offset), y(offset), xscale(scale), yscale(scale), angle(0.0), colour(kWhite), alpha(1.0);
    gml::draw_surface_ext(slot(self, surface), x.get(), y.get(), xscale.get(), yscale.get(), angle.get(), colour.get(),
                          alpha.get());
}

}  // namespace

void objFloorDecals_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    for (ObjectId layer : kDrawLayers) create(x, y, layer);
    set(self, VariableId::scene_surf, kNoSurface);
    for (RoomId room : kRoomsWithoutDecals) {
        if (current_room() == qwv2::catalogue::ToIndex(room)) {
            set(self, VariableId::surf, kNoSurface);
            gml::instance_destroy(self);
            return;
        }
    }
    make_floor_surface(self);
    set(self, VariableId::pulse, 0.0);
    set_global(GlobalSlot::tempsave_busy, 0.0);
}

void objFloorDecals_RoomStart(gml::GMLInstance* self, gml::GMLInstance*) { run_capture(self); }

void objFloorDecals_Alarm1(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::scene_surf));
    run_capture(self);
}

void objFloorDecals_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!surface_live(self, VariableId::surf)) make_floor_surface(self);
    // A loaded temporary save holds `tempsave_busy` at 1 (it is set while
    // the state is written): the first step after the load repairs what
    // the load took back and takes the picture again, as it does when the
    // picture was lost.
    const bool loaded = global_number(GlobalSlot::tempsave_busy) == 1.0;
    if (loaded || !surface_live(self, VariableId::scene_surf)) {
        with_object(ObjectId::objFootstepArea, [](GMLInstance* area) { set(area, VariableId::refresh, 1.0); });
        with_object(ObjectId::objAchievementNamesDisplay, [](GMLInstance* shown) { gml::instance_destroy(shown); });
        if (loaded) repair_after_load(self, other);
        set_global(GlobalSlot::tempsave_busy, 0.0);
        // The capture makes a new picture; the one held before is freed
        // first so that none is left behind.
        gml::surface_free(slot(self, VariableId::scene_surf));
        run_capture(self);
    }
    gml::surface_set_target(slot(self, VariableId::surf));
    paint_settled_pieces(&qwv2::props::draw_sprite_with);
    gml::surface_reset_target();
}

void objFloorDecals_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::surf));
    gml::surface_free(slot(self, VariableId::scene_surf));
    set(self, VariableId::surf, kNoSurface);
    set(self, VariableId::scene_surf, kNoSurface);
}

void objFloorDecals_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    {
        Value white(kWhite);
        gml::draw_set_colour(white.get());
    }
    const double offset = draw_offset();
    draw_scaled(self, VariableId::scene_surf, offset, 1.0);
    draw_scaled(self, VariableId::surf, offset, 0.5);
    set(self, VariableId::pulse, get(self, VariableId::pulse) + kPulseStep);
    with_object(ObjectId::objStainParent, [](GMLInstance* piece) {
        const double partner = decal_partner(get(piece, Builtin::sprite_index));
        set(piece, VariableId::second_sprite, partner);
        if (!sprite_live(partner)) return;
        qwv2::props::draw_sprite_with({partner, get(piece, Builtin::image_index), get(piece, Builtin::x),
                                       get(piece, Builtin::y), get(piece, Builtin::image_xscale),
                                       get(piece, Builtin::image_yscale), get(piece, Builtin::image_angle), kFuchsia,
                                       get(piece, Builtin::image_alpha)});
    });
    with_object(ObjectId::objBloodPool, [](GMLInstance* pool) {
        qwv2::props::draw_sprite_with({get(pool, Builtin::sprite_index), get(pool, Builtin::image_index),
                                       get(pool, Builtin::x), get(pool, Builtin::y), get(pool, Builtin::image_xscale),
                                       get(pool, Builtin::image_yscale), get(pool, Builtin::image_angle), kFuchsia,
                                       get(pool, Builtin::image_alpha)});
    });
}
