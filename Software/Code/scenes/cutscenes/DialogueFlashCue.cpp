/*
 * Waits for one dialogue line, then flashes the screen, shows two kinds of figures and fades them
 * out. cue_state moves from watching to waiting to flashed and never back, and one cue_timer
 * serves both pauses: Create loads the first and cue_flash the second. Step tests the states in
 * that order, so a change of state takes effect within the same step.
 */
#include "Software/Code/scenes/cutscenes/DialogueFlashCue.h"

#include "Software/Code/kit/dialogue/DialoguePages.h"
#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kCueWatching = 0;
constexpr double kCueWaiting = 1;
constexpr double kCueFlashed = 2;
constexpr double kCueDelay = 60;
constexpr double kCueFadeDelay = 10;
constexpr double kCueFadeStep = 0.01;
constexpr const char* kCueLine = "GUESS IT'LL MAKE THE PRESS HAPPY,";
// The figures shown at the flash and faded after it, in this order.
constexpr ObjectId kCueFigures[] = {ObjectId::objSceneMarker, ObjectId::objSceneFigure};

// Counts the timer down; true once it has run out.
bool cue_counted_out(GMLInstance* self)
{
    // A timer of 60 gives false 60 times and true on the 61st call. It then stays at 0, so every
    // later call is true as well, which is what lets cue_fade run on each step after its pause.
    const double timer = get(self, VariableId::cue_timer);
    if (timer > 0) {
        set(self, VariableId::cue_timer, timer - 1);
        return false;
    }
    return true;
}

void cue_flash(GMLInstance* self)
{
    if (GMLInstance* game = first_instance(ObjectId::objGameController)) set(game, VariableId::screen_flash, 1);
    for (ObjectId figure : kCueFigures) with_object(figure, [](GMLInstance* i) { set(i, Builtin::visible, 1); });
    set(self, VariableId::cue_state, kCueFlashed);
    set(self, VariableId::cue_timer, kCueFadeDelay);
}

void cue_fade()
{
    for (ObjectId figure : kCueFigures) {
        with_object(figure, [](GMLInstance* i) {
            const double alpha = get(i, Builtin::image_alpha);
            // From alpha 1 the fade takes about 100 steps. A figure is destroyed in the step that
            // finds its alpha at 0 or below, not in the one that brings it there.
            if (alpha > 0) qwv2::props::set_image_alpha(i, alpha - kCueFadeStep);
            else gml::instance_destroy(i);
        });
    }
}

}  // namespace

void objDialogueFlashCue_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::cue_state, kCueWatching);
    set(self, VariableId::cue_timer, kCueDelay);
}

void objDialogueFlashCue_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::cue_state) == kCueWatching) {
        GMLInstance* dialogue = first_instance(ObjectId::objDialogueController);
        // The line has to be seen only once: after the state changes, turning the page or ending
        // the dialogue no longer stops the flash.
        if (dialogue != nullptr &&
            qwv2::dialogue::page_text_is(dialogue, VariableId::line_top, get(dialogue, VariableId::page), kCueLine))
            set(self, VariableId::cue_state, kCueWaiting);
    }
    // The state is tested first so that the timer stands still while watching. The step that sees
    // the line already takes 60 to 59, which puts the flash 60 steps after it.
    if (get(self, VariableId::cue_state) == kCueWaiting && cue_counted_out(self)) cue_flash(self);
    if (get(self, VariableId::cue_state) == kCueFlashed && cue_counted_out(self)) cue_fade();
}
