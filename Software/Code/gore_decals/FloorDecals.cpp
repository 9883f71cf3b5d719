#include "Software/Code/gore_decals/FloorDecals.h"

#include "Software/Code/progress/files/ProgressScripts.h"
#include "Software/Code/progress/music/RestartMusic.h"
#include "Software/Code/shared_scripts/gore/FloorDecalScripts.h"
#include "Software/Code/shared_scripts/choices/NamedResources.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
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
using qwv2::catalogue::VariableId;

// The value of a surface variable that holds no surface.
constexpr double kNoSurface = -1234.0;
// After a load the floor picture is taken once more this many steps later
// (alarm 1), once the loaded room has settled.
constexpr int32_t kRecaptureSteps = 5;

// The repairs after a temporary save was loaded: the award statistics are
// read back from their file (the load took the script array back to the
// checkpoint, and the next award writes the file whole from it), the
// level's list loses what it gained since the save, the music that the
// restart key left in "restartmusic" plays again, and room 196's set piece
// is put back.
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
// credits roll controller exists, which draws the level from them.
double draw_offset()
{
    const int32_t credits = named_resources().objCreditsRoll;
    if (TxUseDirect3D() == 0 || credits < 0) return 0.0;
    return exists(credits) ? 0.5 : 0.0;
}

bool floor_surface_live(GMLInstance* self, VariableId surface)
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
    Value made;
    gml::surface_create(made.out(), width.get(), height.get());
    set(self, VariableId::screen_surface, made.Number());
    gml::surface_set_target(slot(self, VariableId::screen_surface));
    Value black(0.0), transparent(0.0);
    gml::draw_clear_alpha(black.get(), transparent.get());
    gml::surface_reset_target();
}

// A room snapshot (the floor surface turned into a sprite when the room was
// left for the pause screen, the surface freed) is painted back into the
// floor surface at the surface's own resolution; its sprite is deleted and
// the snapshot goes, so the floor keeps its marks and a pause leaves nothing
// behind. A snapshot whose sprite is gone goes without painting.
void paint_back_snapshots(GMLInstance* self)
{
    if (!exists(ObjectId::objRoomSnapshot) || !floor_surface_live(self, VariableId::screen_surface)) return;
    gml::surface_set_target(slot(self, VariableId::screen_surface));
    with_object(ObjectId::objRoomSnapshot, [](GMLInstance* snapshot) {
        Value sprite(get(snapshot, Builtin::sprite_index)), live;
        gml::sprite_exists(live.out(), sprite.get());
        if (live.Number() > 0.0) {
            Value frame(get(snapshot, Builtin::image_index)), x(get(snapshot, Builtin::x)),
                y(get(snapshot, Builtin::y)), xscale(get(snapshot, Builtin::image_xscale)),
                yscale(get(snapshot, Builtin::image_yscale)), angle(get(snapshot, Builtin::image_angle)),
                blend(gml::value_number(snapshot->Slot(gml::kVarImageBlend))),
                alpha(get(snapshot, Builtin::image_alpha));
            gml::draw_sprite_ext(sprite.get(), frame.get(), x.get(), y.get(), xscale.get(), yscale.get(), angle.get(),
                                 blend.get(), alpha.get());
            gml::sprite_delete(sprite.get());
        }
        set(snapshot, Builtin::visible, 0.0);
        gml::instance_destroy(snapshot);
    });
    gml::surface_reset_target();
}

void draw_scaled(GMLInstance* self, VariableId surface, double offset, double scale)
{
    Value x(offset), y(offset), xscale(scale), yscale(scale), angle(0.0), colour(kWhite), alpha(1.0);
    gml::draw_surface_ext(slot(self, surface), x.get(), y.get(), xscale.get(), yscale.get(), angle.get(), colour.get(),
                          alpha.get());
}

}  // namespace

void objFloorDecals_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::scene_surf, kNoSurface);
    make_floor_surface(self);
}

void objFloorDecals_RoomStart(gml::GMLInstance* self, gml::GMLInstance*) { run_capture(self); }

void objFloorDecals_Alarm1(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::scene_surf));
    run_capture(self);
}

void objFloorDecals_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // A loaded temporary save holds `saving` at 1 (it is set while the state
    // is written); surfaces are not part of a saved state, so after a load
    // both are made again, and so is a picture that was lost.
    const bool loaded = global_number(GlobalSlot::saving) == 1.0;
    if (loaded || !floor_surface_live(self, VariableId::scene_surf)) {
        gml::surface_free(slot(self, VariableId::screen_surface));
        make_floor_surface(self);
        if (loaded) repair_after_load(self, other);
        set_global(GlobalSlot::saving, 0.0);
        gml::surface_free(slot(self, VariableId::scene_surf));
        run_capture(self);
    } else if (!floor_surface_live(self, VariableId::screen_surface)) {
        make_floor_surface(self);
    }
    paint_back_snapshots(self);
}

void objFloorDecals_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::screen_surface));
    gml::surface_free(slot(self, VariableId::scene_surf));
    set(self, VariableId::screen_surface, kNoSurface);
    set(self, VariableId::scene_surf, kNoSurface);
}

void objFloorDecals_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double offset = draw_offset();
    draw_scaled(self, VariableId::scene_surf, offset, 1.0);
    draw_scaled(self, VariableId::screen_surface, offset, 0.5);
}
