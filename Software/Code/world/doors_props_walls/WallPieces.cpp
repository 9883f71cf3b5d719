/*
 * Checks the spot above a wall piece once, at creation, and removes the piece if that spot is
 * free.
 */
#include "Software/Code/world/doors_props_walls/WallPieces.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kWallAbove = 8.0;
constexpr double kPieceShadowOffset = 3.0;

}  // namespace

void wall_piece_create(GMLInstance* self, GMLInstance*)
{
    // The solid must already exist at this moment; one created later cannot keep the piece.
    if (place_free_at(self, get(self, Builtin::x), get(self, Builtin::y) - kWallAbove)) gml::instance_destroy(self);
}

void shadow_only_draw(GMLInstance* self, GMLInstance*) { qwv2::props::draw_shadow_of(self, kPieceShadowOffset); }
