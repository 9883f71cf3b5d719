#include "Software/Code/level/controller/LevelWalls.h"

#include <iterator>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Pieces of a run lie this far apart; a piece is the first of its run when
// nothing of its kind lies this close before it.
constexpr double kPieceStep = 32.0;
constexpr double kEndProbe = 8.0;
// The longest run is its first piece and this many absorbed ones.
constexpr int32_t kMostAbsorbed = 39;
// Only pieces this thin across the run are merged.
constexpr double kThinSide = 8.0;
// The lowest id an instance has; instance_position answers -1 for none.
constexpr double kFirstInstanceId = 100000.0;

struct RunMasks {
    int32_t vertical;
    int32_t horizontal;
};

// The mask sprites of runs with 1 to 13 absorbed pieces, by count - 1.
constexpr RunMasks kShortRunMasks[] = {
    {2949, 2950}, {2945, 2951}, {2946, 2952}, {2947, 2953}, {2948, 2954}, {2957, 2958}, {2944, 2955},
    {2980, 2985}, {2979, 2984}, {2978, 2983}, {2977, 2982}, {2976, 2981}, {2972, 2973},
};
constexpr int32_t kShortRunCount = static_cast<int32_t>(std::size(kShortRunMasks));
// From 14 absorbed pieces on the masks are numbered in order: count plus
// these.
constexpr RunMasks kLongRunBase = {3109, 3083};

// Wall kinds that are never reduced or merged, in the order they are tested.
constexpr ObjectId kNeverMerged[] = {ObjectId::object_857, ObjectId::object_906, ObjectId::object_858,
                                     ObjectId::object_862};

bool never_merged(const GMLInstance* wall)
{
    const int32_t object = wall->ObjectIndex();
    for (ObjectId kind : kNeverMerged)
        if (object == qwv2::catalogue::ToIndex(kind)) return true;
    return false;
}

void mark_done(GMLInstance* wall) { set(wall, VariableId::done_flag, 1.0); }

// Destroys every other instance of the wall's object (descendants included)
// that stands exactly where the wall stands; the first of them survives.
void remove_duplicates(GMLInstance* wall)
{
    if (never_merged(wall)) {
        mark_done(wall);
        return;
    }
    const double id = get(wall, Builtin::id);
    const double x = get(wall, Builtin::x);
    const double y = get(wall, Builtin::y);
    set_global(GlobalSlot::scratch_id, id);
    set_global(GlobalSlot::scratch_x, x);
    set_global(GlobalSlot::scratch_y, y);
    with_object(static_cast<ObjectId>(wall->ObjectIndex()), [id, x, y](GMLInstance* other) {
        if (get(other, Builtin::id) == id) {
            mark_done(other);
        } else if (get(other, Builtin::x) == x && get(other, Builtin::y) == y) {
            gml::instance_destroy(other);
        }
    });
}

// Destroys the first instance of the object whose mask holds the point,
// unless that is the merging wall itself.
void absorb_piece_at(const GMLInstance* wall, double x, double y)
{
    Value vx(x), vy(y), what(wall->ObjectIndex()), found;
    gml::instance_position(found.out(), vx.get(), vy.get(), what.get());
    const double id = found.Number();
    if (id < kFirstInstanceId || id == wall->id) return;
    gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(static_cast<int32_t>(id));
    if (core && core->instance) gml::instance_destroy(core->instance);
}

// Merges the run that starts at the wall into it: its later pieces are
// destroyed and its mask becomes the run's.
void merge_run(GMLInstance* wall)
{
    if (never_merged(wall)) {
        mark_done(wall);
        return;
    }
    const double width = gml::value_number(wall->Slot(gml::kVarSpriteWidth));
    const double height = gml::value_number(wall->Slot(gml::kVarSpriteHeight));
    if (width != kThinSide && height != kThinSide) return;
    if (width == height) return;
    const bool vertical = height > width;
    const double dx = vertical ? 0.0 : 1.0;
    const double dy = vertical ? 1.0 : 0.0;
    const double x = get(wall, Builtin::x);
    const double y = get(wall, Builtin::y);
    const auto object = static_cast<ObjectId>(wall->ObjectIndex());
    if (place_meeting_at(wall, x - dx * kEndProbe, y - dy * kEndProbe, object)) return;

    int32_t absorbed = 0;
    set(wall, VariableId::loop_index, 0.0);
    while (absorbed < kMostAbsorbed) {
        const double along = kEndProbe + kPieceStep * absorbed;
        if (!place_meeting_at(wall, x + dx * along, y + dy * along, object)) break;
        const double next = kPieceStep + kPieceStep * absorbed;
        absorb_piece_at(wall, x + dx * next, y + dy * next);
        ++absorbed;
    }
    set(wall, VariableId::loop_index, absorbed);
    const int32_t mask = wall_run_mask(absorbed, vertical);
    if (mask >= 0) set(wall, Builtin::mask_index, mask);
}

}  // namespace

int32_t wall_run_mask(int32_t absorbed, bool vertical)
{
    if (absorbed < 1 || absorbed > kMostAbsorbed) return -1;
    if (absorbed <= kShortRunCount) {
        const RunMasks& masks = kShortRunMasks[absorbed - 1];
        return vertical ? masks.vertical : masks.horizontal;
    }
    return absorbed + (vertical ? kLongRunBase.vertical : kLongRunBase.horizontal);
}

gml::GMLValue* level_walls_prepare(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    with_object(ObjectId::objWall, remove_duplicates);
    with_object(ObjectId::objWall, merge_run);
    return gml::value_init_real(result, 0.0);
}
