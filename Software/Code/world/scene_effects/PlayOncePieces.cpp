/*
 * Holds two independent step handlers that keep no variables of their own and work on built-in
 * instance fields alone.
 */
#include "Software/Code/world/scene_effects/PlayOncePieces.h"

#include "runekiln/lib/script/ScriptAccess.h"

namespace {
namespace play_once_pieces {

using namespace gml::script;

constexpr double kLastFrame = 3;
constexpr double kFrameStep = 0.2;

}  // namespace play_once_pieces
}  // namespace

void dropped_gear_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace play_once_pieces;
    const double frame = get(self, Builtin::image_index);
    // Tested before adding, so from 0 it stops after about 15 steps, possibly a hair past 3
    // through rounding.
    if (frame < kLastFrame) set(self, Builtin::image_index, frame + kFrameStep);
}

void toggle_wall_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace play_once_pieces;
    set(self, Builtin::solid, get(self, Builtin::visible));
}
