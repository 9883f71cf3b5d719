/*
 * Gives the talk points plain calls for starting a dialogue, testing for one and drawing a body
 * over its shadow, with the script value handling kept inside.
 */
#include "Software/Code/world/interaction_points/TalkSupport.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::interaction {

using namespace gml::script;
using catalogue::ObjectId;

void start_dialogue(gml::GMLInstance* self, gml::GMLInstance* other, double key)
{
    // The script call takes a slot for its result; callers here never see that result.
    Value k(key), ignored;
    dialogue_start(ignored.out(), self, other, k.get());
}

bool dialogue_running() { return exists(ObjectId::objDialogueController); }

void draw_shadow_and_body(gml::GMLInstance* self)
{
    props::draw_shadow_of(self, 1);
    props::draw_own_sprite(self);
}

}  // namespace qwv2::interaction
