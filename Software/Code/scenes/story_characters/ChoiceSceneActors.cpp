/*
 * Two actors each work through a small state machine that ends with a playable character created
 * at the actor's own spot. Both idle with trigger_mode at 0, act when it is 1 and finish at 2. The
 * opening actor has a second way in: checkpoint_pending found at 1 makes its step create the
 * character at once, skipping the frames. The style actor splits its work by scene_state, first
 * rising and creating, then counting down to the release of the controls.
 */
#include "Software/Code/scenes/story_characters/ChoiceSceneActors.h"

#include <vector>

#include "Software/Code/menus/main_menu/CharacterSelect.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/menus/unlocks/ChoiceScreenShared.h"
#include "Software/Code/menus/unlocks/StyleSelect.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kOpeningFrameRate = 0.2;
// From frame 0 at 0.2 a step this takes about 60 steps.
constexpr double kOpeningLastFrame = 12;
constexpr double kOpeningCheckpointSteps = 3;
constexpr double kStyleActorRise = 5;
constexpr double kStyleActorStood = 75;
constexpr double kStyleActorRelease = 10;

// Gathers the instances first and destroys them afterwards, so the walk over the object's
// instances is finished before any of them goes. The visitor sees each instance just before its
// destruction.
template <class Visit>
void actors_destroy_all(ObjectId object, Visit before)
{
    std::vector<gml::GMLInstance*> found;
    with_object(object, [&found](gml::GMLInstance* instance) { found.push_back(instance); });
    for (gml::GMLInstance* instance : found) {
        before(instance);
        gml::instance_destroy(instance);
    }
}

// The character the object number names when it is one of the character
// select's four; anything else (a damaged or foreign player file) is the
// first character, so a file never makes an arbitrary object.
double opening_character_of(double object)
{
    const auto characters = qwv2::front_end::character_select_characters();
    // A negative entry means no match and falls back to index 0; the -1 passed at create takes
    // this path.
    const int entry = qwv2::front_end::character_select_entry_of(object);
    return qwv2::catalogue::ToIndex(characters[entry < 0 ? 0 : static_cast<size_t>(entry)]);
}

}  // namespace

void objSceneOpeningActor_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::trigger_mode, 0);
    set(self, VariableId::checkpoint_pending, 0);
    set(self, VariableId::character_ref, opening_character_of(-1));
    set(self, Builtin::image_speed, 0);
    qwv2::choice::choice_set_alarm(self, 0, kOpeningCheckpointSteps);
}

void objSceneOpeningActor_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    // If the select has already gone when the alarm fires, no checkpoint is taken.
    if (exists(ObjectId::objCharacterSelect)) qwv2::choice::choice_checkpoint_of(self);
}

void objSceneOpeningActor_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // The flag is cleared first so this branch runs once, and trigger_mode goes straight to 2 so
    // the frame count below cannot create a second character.
    if (get(self, VariableId::checkpoint_pending) == 1) {
        set(self, VariableId::checkpoint_pending, 0);
        const double character = opening_character_of(player_file_number(self));
        set(self, VariableId::character_ref, character);
        create(x, y, static_cast<int32_t>(character));
        // Each select is handed to choice_surface_forget while it still exists, then destroyed.
        actors_destroy_all(ObjectId::objCharacterSelect, qwv2::choice::choice_surface_forget);
        set(self, VariableId::trigger_mode, 2);
        return;
    }
    if (get(self, VariableId::trigger_mode) != 1) return;
    const double frame = get(self, Builtin::image_index) + kOpeningFrameRate;
    // Below 12 the frame is stored and the wait goes on; at or past it the frame is pinned to 12,
    // so rounding in the sums cannot overshoot.
    if (frame < kOpeningLastFrame) {
        set(self, Builtin::image_index, frame);
        return;
    }
    set(self, Builtin::image_index, kOpeningLastFrame);
    // character_ref goes through the same lookup as the file's number, so a value outside the
    // select's characters gives the first one.
    create(x, y, static_cast<int32_t>(opening_character_of(get(self, VariableId::character_ref))));
    set(self, VariableId::trigger_mode, 2);
}

void objStyleSceneActor_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::trigger_mode, 0);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::door_angle, 0);
}

void objStyleSceneActor_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Both are read once at the top, so a stage set during this call is acted on from the next
    // step.
    const double state = get(self, VariableId::trigger_mode), stage = get(self, VariableId::scene_state);
    if (state == 1 && stage == 0) {
        // door_angle serves as the rise: from 0, the 15th step reaches 75 and goes on to create
        // the character in that same step.
        const double stood = get(self, VariableId::door_angle) + kStyleActorRise;
        set(self, VariableId::door_angle, stood);
        if (stood < kStyleActorStood) return;
        // Nothing needs doing before these go, hence the empty visitor.
        actors_destroy_all(ObjectId::objDeadBody, [](gml::GMLInstance*) {});
        const double made = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerStyled);
        set(self, VariableId::spawned, made);
        qwv2::choice::style_character_apply(instance_of(made), global_number(GlobalSlot::character_variant));
        qwv2::choice::choice_character_index_set(self);
        set(self, VariableId::scene_state, 1);
        set(self, VariableId::wait_steps, kStyleActorRelease);
        return;
    }
    if (state == 1 && stage == 1) {
        // The count drops before the test, so from 10 the tenth call reaches 0 and releases the
        // character.
        const double left = get(self, VariableId::wait_steps) - 1;
        set(self, VariableId::wait_steps, left);
        if (left > 0) return;
        // The character may have gone during the wait; the controls are then left alone, but the
        // actor still finishes.
        if (gml::GMLInstance* character = instance_of(get(self, VariableId::spawned)))
            set(character, VariableId::control_enabled, 1);
        set(self, VariableId::scene_state, 2);
        set(self, VariableId::trigger_mode, 2);
    }
}
