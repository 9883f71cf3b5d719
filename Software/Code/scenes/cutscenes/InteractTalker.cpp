/*
 * Chains the talker's later dialogues and moves its mouth. talker_talk_next carries the progress:
 * 0 means not begun, 1 to 8 name the dialogue to start next, and 9 means all have been started.
 * Step leaves 0 alone, so the chain waits until something else sets it to 1.
 */
#include "Software/Code/scenes/cutscenes/InteractTalker.h"

#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kInteractDialogues = 9;
constexpr double kInteractOwnPortrait = ToIndex(SpriteId::sprite_1539);
constexpr double kInteractMouthStep = 0.1;

}  // namespace

void objInteractTalker_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::talker_talk_next, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::pointer_phase, 0);
}

void objInteractTalker_Step(GMLInstance* self, GMLInstance*)
{
    const double next = get(self, VariableId::talker_talk_next);
    // A new dialogue starts only when none is shown. At 1, dialogue 1 starts and 2 is stored; at
    // 8, the last one starts and 9 is stored, which fails the first test from then on.
    if (next < kInteractDialogues && next > 0 && !qwv2::dialogue::dialogue_shown()) {
        qwv2::dialogue::start_dialogue(self, next);
        set(self, VariableId::talker_talk_next, next + 1);
    }
    // Asked again because the lines above may just have opened a dialogue. With none shown, the
    // mouth keeps its current frame.
    if (!qwv2::dialogue::dialogue_shown()) return;
    GMLInstance* game = first_instance(ObjectId::objGameController);
    if (game != nullptr && get(game, VariableId::portrait) == kInteractOwnPortrait)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kInteractMouthStep);
    else set(self, Builtin::image_index, 0);
}
