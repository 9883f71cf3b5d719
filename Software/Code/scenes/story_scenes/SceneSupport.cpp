/*
 * Small helpers for the story scenes: a text global, an animation that stops at a limit, and the
 * sounds of a door action tied to its frames.
 */
#include "Software/Code/scenes/story_scenes/SceneSupport.h"

#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

// The door action's hits: the frame each one waits for, in order.
constexpr double kDoorActionHitFrames[] = {8.0, 13.0, 18.0};

}  // namespace

void set_text_global(GlobalSlot slot, const char* text) { gml::value_set_string(global(slot), TxString(text)); }

// Returns true when it moved the frame, false once the limit is reached.
bool play_frames_to(GMLInstance* instance, double amount, double limit)
{
    const double frame = get(instance, Builtin::image_index);
    if (!(frame < limit)) return false;
    set(instance, Builtin::image_index, frame + amount);
    return true;
}

void door_action_hits(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    for (size_t hit = 0; hit < std::size(kDoorActionHitFrames); ++hit) {
        // The count lets each hit sound once and in order. It is read again for each hit, so a
        // jump from frame 7 to 14 plays the first two in one call.
        if (frame > kDoorActionHitFrames[hit] &&
            get(self, VariableId::action_sound_count) == static_cast<double>(hit)) {
            play_sound(ToIndex(SoundId::sound_24));
            set(self, VariableId::action_sound_count, static_cast<double>(hit + 1));
        }
    }
}

}  // namespace qwv2::story
