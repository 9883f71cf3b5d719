/*
 * Draws an item over its own half-transparent black shadow and lets the player take it from the
 * right. Both functions read state, and at 0 there is neither marker nor take.
 */
#include "Software/Code/world/interaction_points/ScenePickupItem.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/MarkerBob.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

}  // namespace

void scene_pickup_item_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw shadow = qwv2::props::self_sprite_draw(self);
    shadow.colour = 0;
    shadow.alpha = 0.5;
    qwv2::props::draw_sprite_with(shadow);
    qwv2::props::SpriteDraw item = qwv2::props::self_sprite_draw(self);
    // The lift is 1 pixel plus a swing of up to 1 either way, so the item stays 0 to 2 pixels
    // above its shadow; dir 0 gives exactly 1.
    item.y += -1 + gml::lengthdir_y(1, get(self, VariableId::dir) * 0.5);
    qwv2::props::draw_sprite_with(item);
    if (get(self, VariableId::state) <= 0) return;
    qwv2::draw::draw_swinging_marker(
        self, {2, get(self, Builtin::x) + 12, get(self, Builtin::y), 2, qwv2::draw::Swing::Across, 6});
}

void scene_pickup_take(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == 0.0) return;
    // Tests the item's own mask moved 16 pixels right, so overlapping the item where it lies is
    // not enough by itself.
    if (!place_meeting_at(self, get(self, Builtin::x) + 16, get(self, Builtin::y), ObjectId::objPlayerParent)) return;
    play_sound(ToIndex(SoundId::sndFinalCue));
    gml::instance_destroy(self);
}
