/*
 * Advances a pose by hand from the step of whichever props carry this handler, using neither the
 * prop nor any state of its own. The player's sprite is the only sign that the pose is running, so
 * changing it at the end also stops the work.
 */
#include "Software/Code/world/level_props/PlayerPoseStep.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kPoseStep = 0.15;
constexpr double kPoseEnd = 30.0;
// From here to frame 30 about 21 more advances follow, and each asks for the mark again; the
// exists test keeps it to one.
constexpr double kPlaceFrame = 26.85;

// Object 867 goes down at the first object 838; a room without one gets no
// object 867 rather than one at a stale or zero position.
void place_pose_mark()
{
    if (exists(ObjectId::object_867)) return;
    const GMLInstance* anchor = first_instance(ObjectId::object_838);
    if (anchor == nullptr) return;
    create(get(anchor, Builtin::x), get(anchor, Builtin::y), ObjectId::object_867);
}

}  // namespace

void player_pose_step_handler(GMLInstance*, GMLInstance*)
{
    if (current_room() != ToIndex(RoomId::room_65)) return;
    const double pose = ToIndex(SpriteId::sprite_1424);
    // Each prop instance that runs this step advances the pose once, so the number of instances in
    // the room sets its pace: one gives 0.15 a step, seven would give 1.05. The returns inside
    // leave only the current player, not the loop.
    with_object(ObjectId::objPlayerParent, [pose](GMLInstance* player) {
        if (get(player, Builtin::sprite_index) != pose) return;
        const double frame = get(player, Builtin::image_index);
        if (frame < kPoseEnd) {
            set(player, Builtin::image_index, frame + kPoseStep);
            if (get(player, Builtin::image_index) > kPlaceFrame) place_pose_mark();
        } else {
            set(player, Builtin::sprite_index, static_cast<double>(ToIndex(SpriteId::sprPreviewViper)));
            set(player, VariableId::active, 1.0);
        }
    });
}
