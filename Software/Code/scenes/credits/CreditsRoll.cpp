#include "Software/Code/scenes/credits/CreditsRoll.h"

#include <cmath>

#include "Software/Code/scenes/credits/CreditsSetup.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/kit/camera/LevelSurfaces.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/world/screen_effects/EndCredits.h"
#include "Software/Code/world/screen_effects/EndingWarp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kNoSurface = -1234.0;
// The render-target kind of a screen-size surface.
constexpr double kScreenTargetKind = 7.0;
// The effect's strength with nobody moving, and its steps toward a new
// target up and down.
constexpr double kRestingEffect = 5.0;
constexpr double kEffectRise = 0.025;
constexpr double kEffectFall = 0.005;
// The projection shows this part of the view (in room units).
constexpr double kProjectionScale = 0.9;

const int32_t kCreditsRoom = qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::rmCreditsRoom);
const int32_t kNormalBlendRoom = qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_93);

void draw_enabled(double flag)
{
    Value value(flag);
    gml::graphics_set_draw_enabled(value.get());
}

void clear_to_black()
{
    Value black(kBlack);
    gml::draw_clear(black.get());
}

// The frame is presented now: the commands so far are run, the services
// updated, and the present recorded.
void present() { gml::screen_refresh(1); }

void make_screen_surface(GMLInstance* self)
{
    Value width, height, kind(kScreenTargetKind), made;
    gml::screen_base_width(width.out());
    gml::screen_base_height(height.out());
    gml::surface_create_keyed(made.out(), width.get(), height.get(), kind.get());
    set(self, VariableId::screen_surface, made.Number());
}

bool surface_live(GMLInstance* self)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::screen_surface));
    return exists.Number() > 0.0;
}

// The room as the application would draw it, into the controller's surface.
void render_room(GMLInstance* self)
{
    gml::surface_set_target(slot(self, VariableId::screen_surface));
    gml::DrawRoomFrame(1);
    gml::surface_reset_target();
}

// 5 while a dead body lies in the room or nobody plays; otherwise 5 plus
// how fast the player character moves on both axes.
double effect_target()
{
    if (exists(ObjectId::objDeadBody)) return kRestingEffect;
    if (!player_exists()) return kRestingEffect;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return kRestingEffect;
    return kRestingEffect + std::fabs(get(player, VariableId::move_speed_x)) +
           std::fabs(get(player, VariableId::move_speed_y));
}

// A rise goes up by a small step (and comes down a smaller one when it
// passes the target); anything else takes the target at once.
void follow_target(GMLInstance* self)
{
    const double target = get(self, VariableId::effect_target);
    double level = get(self, VariableId::effect_level);
    if (target > level) level += kEffectRise;
    else level = target;
    if (level > target) level -= kEffectFall;
    else level = target;
    set(self, VariableId::effect_level, level);
}

void set_projection()
{
    Value x(0.0), y(0.0), angle(0.0);
    Value width(kProjectionScale * gml::room_array_number(gml::kViewWView, 0));
    Value height(kProjectionScale * gml::room_array_number(gml::kViewHView, 0));
    gml::d3d_set_projection_ortho(x.get(), y.get(), width.get(), height.get(), angle.get());
}

// The player parent's first instance is kept into the next room.
bool player_persists()
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    return player != nullptr && gml::value_number(player->Slot(gml::kVarPersistent)) != 0.0;
}

}  // namespace

void objCreditsRoll_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    effect_ring_setup(ignored.out(), self, other);
    make_screen_surface(self);
    draw_enabled(0.0);
    set(self, VariableId::phase, 0.0);
    set(self, VariableId::effect_level, 0.0);
    set(self, VariableId::credits_music_volume, 1.0);
    if (gml::room_global() == kCreditsRoom) opening_credits_fill(ignored.out(), self, other);
    else set(self, VariableId::credits_active, 0.0);
    set(self, VariableId::clear_pending, 0.0);
}

void objCreditsRoll_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    draw_enabled(0.0);
    set(self, VariableId::clear_pending, 1.0);
    clear_to_black();
    present();
}

void objCreditsRoll_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!surface_live(self)) make_screen_surface(self);
    draw_enabled(0.0);
    render_room(self);
    set(self, VariableId::effect_target, effect_target());
    follow_target(self);
    set_projection();
    Value ignored, one(1.0);
    draw_scene_warp(ignored.out(), self, other, one.get());
    draw_end_credits(ignored.out(), self, other);
    if (gml::room_global() == kNormalBlendRoom) {
        Value normal(gml::bm_normal);
        gml::draw_set_blend_mode(normal.get());
    }
    if (get(self, VariableId::clear_pending) == 1.0) {
        clear_to_black();
        set(self, VariableId::clear_pending, 0.0);
    }
    present();
    set(self, VariableId::phase, get(self, VariableId::phase) + 1.0);
}

void objCreditsRoll_KeyPressR(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!exists(ObjectId::objDeadBody)) return;
    Value ignored;
    if (tempsave_exists()) {
        level_surfaces_free(ignored.out(), self, other);
        tempsave_load(ignored.out(), self, other);
    } else {
        gml::game_restart(ignored.out());
    }
}

void objCreditsRoll_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!player_persists()) draw_enabled(1.0);
    // Freed in every case: a controller carried on with the player makes a
    // new one at its next step.
    gml::surface_free(slot(self, VariableId::screen_surface));
    set(self, VariableId::screen_surface, kNoSurface);
}
