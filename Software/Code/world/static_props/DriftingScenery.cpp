/*
 * Moves a piece of scenery left and picks its frame from its place in the room. Create chooses a
 * random speed and sprite and turns automatic animation off, because the step handler sets
 * image_index from x itself. The same step removes the piece once it is well past the left edge.
 */
#include "Software/Code/world/static_props/DriftingScenery.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kSceneryLastFrame = 8;
constexpr double kSceneryMiddleFrame = 4;
constexpr double kSceneryFramesPerPixel = 0.05;
constexpr double kSceneryGoneX = -64;

}  // namespace

void drifting_scenery_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_hspeed(self, -1 - gml::random_real(0.5));
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of({static_cast<double>(ToIndex(SpriteId::sprTitleDrifter1)),
                                static_cast<double>(ToIndex(SpriteId::sprTitleDrifter2)),
                                static_cast<double>(ToIndex(SpriteId::sprTitleDrifter3)),
                                static_cast<double>(ToIndex(SpriteId::sprTitleDrifter4))}));
}

void drifting_scenery_step(GMLInstance* self, GMLInstance*)
{
    const double middle = gml::value_number(&gml::room_width_global()) / 2;
    // In a room 640 wide the middle is 320: x 400 gives 80 * 0.05 + 4 = 8, the last frame, while x
    // 200 gives -2, which is clamped to 0.
    double frame = (get(self, Builtin::x) - middle) * kSceneryFramesPerPixel + kSceneryMiddleFrame;
    if (frame < 0) frame = 0;
    if (frame > kSceneryLastFrame) frame = kSceneryLastFrame;
    set(self, VariableId::scenery_frame, frame);
    set(self, Builtin::image_index, frame);
    if (get(self, Builtin::x) < kSceneryGoneX) gml::instance_destroy(self);
}
