/*
 * Lets the player pick one of three styles and hands the result to a scene actor or a newly
 * created character. A click stores the entry in the global character_variant and the player file
 * and sets the actor's trigger_mode to 1. On a checkpoint restart Step loads the stored style
 * instead, creates the styled character beside each actor itself and closes the screen. Until then
 * Step counts down the click delay and repaints the current entry.
 */
#include "Software/Code/menus/unlocks/StyleSelect.h"

#include <vector>

#include "Software/Code/kit/menus/ChoiceScreenShared.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::choice;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;

constexpr int kStyleEntries = 3;
// Counted down by Step, one per step; LeftPress ignores clicks until it reaches 0.
constexpr double kStyleAcceptDelay = 10;
constexpr double kStyleSideDistance = 36;
constexpr double kStyleLineageAmmo = 64;

// Names and lines share one index, and kStyleUnarmed points into the same order, so a reordering
// has to change all three.
constexpr const char* kStyleNames[kStyleEntries] = {"ESCORT", "SOILED PALMS", "LINEAGE"};
constexpr const char* kStyleLines[kStyleEntries] = {"ROLL DODGE", "KILLING PUNCHES, NO WEAPONS", "FIRE POWER"};
constexpr int kStyleUnarmed = 1;

void style_destroy_bodies()
{
    // Collected first and destroyed afterwards, so that the walk over the objDeadBody instances is
    // not disturbed by their removal.
    std::vector<gml::GMLInstance*> bodies;
    with_object(ObjectId::objDeadBody, [&bodies](gml::GMLInstance* body) { bodies.push_back(body); });
    for (gml::GMLInstance* body : bodies) gml::instance_destroy(body);
}

}  // namespace

namespace qwv2::choice {

void style_character_apply(gml::GMLInstance* character, double style)
{
    // Step passes on whatever instance_of finds for the created id, so a missing character is
    // accepted and ignored.
    if (character == nullptr) return;
    set(character, VariableId::play_style, style);
    // play_style is stored for each style, but style 1 gets no sprite or ammunition here.
    if (style == 0) set(character, Builtin::sprite_index, catalogue::ToIndex(SpriteId::sprStyleBodyguard));
    if (style == 2) {
        set(character, Builtin::sprite_index, catalogue::ToIndex(SpriteId::sprStyleLineage));
        set(character, VariableId::ammo, kStyleLineageAmmo);
        set(character, VariableId::carried_state, 1);
    }
}

}  // namespace qwv2::choice

void objStyleSelect_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    choice_fill_available(self, kStyleEntries, 1, GlobalSlot::heir_unlocks);
    choice_fill_texts(self, VariableId::item_names, kStyleNames);
    choice_fill_texts(self, VariableId::ability_lines, kStyleLines);
    choice_open(self, 1);
    choice_view_on(choice_first(ObjectId::objStyleSceneActor));
    set(self, VariableId::checkpoint_pending, 0);
    choice_set_alarm(self, 0, 3);
    set(self, VariableId::accept_delay, kStyleAcceptDelay);
}

void objStyleSelect_LeftPress(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::accept_delay) > 0) return;
    const int k = choice_entry(self, kStyleEntries);
    // Without an actor nobody turns into the character; the choice is still
    // stored and the screen closes.
    if (gml::GMLInstance* actor = choice_first(ObjectId::objStyleSceneActor)) set(actor, VariableId::trigger_mode, 1);
    // The global serves the running game, the file a later checkpoint restart; both must hold the
    // same entry.
    set_global(GlobalSlot::character_variant, k);
    choice_player_file_save(self, k);
    choice_character_index_set(self);
    set(self, VariableId::trigger_mode, 0);
}

void objStyleSelect_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double delay = get(self, VariableId::accept_delay);
    if (delay > 0) set(self, VariableId::accept_delay, delay - 1);
    if (get(self, VariableId::checkpoint_pending) == 1) {
        // The click sets trigger_mode to 1, the restart sets it to 2 together with arrival_state,
        // and only on the first actor, before any character is created.
        if (gml::GMLInstance* actor = choice_first(ObjectId::objStyleSceneActor)) {
            set(actor, VariableId::trigger_mode, 2);
            set(actor, VariableId::arrival_state, 2);
        }
        const double style = choice_player_file_load(self);
        set_global(GlobalSlot::character_variant, style);
        // The loop below creates and destroys instances, so the actors are listed before it
        // starts.
        std::vector<gml::GMLInstance*> actors;
        with_object(ObjectId::objStyleSceneActor, [&actors](gml::GMLInstance* actor) { actors.push_back(actor); });
        for (gml::GMLInstance* actor : actors) {
            // Inside the loop, so bodies stay when the scene has no actor.
            style_destroy_bodies();
            const double side = get(actor, Builtin::image_angle) + 90;
            // The character appears 36 units from the actor, a quarter turn counter-clockwise from
            // its facing. The y axis points down, hence the minus: image_angle 0 gives side 90 and
            // a spot 36 above, image_angle 90 gives side 180 and a spot 36 to the left.
            const double made =
                create(get(actor, Builtin::x) + kStyleSideDistance * cosd(side),
                       get(actor, Builtin::y) - kStyleSideDistance * sind(side), ObjectId::objPlayerStyled);
            set(actor, VariableId::spawned, made);
            // create returns an id, which instance_of turns into the pointer needed here.
            style_character_apply(instance_of(made), style);
        }
        choice_surface_forget(self);
        gml::instance_destroy(self);
        choice_character_index_set(self);
        set(self, VariableId::checkpoint_pending, 0);
        return;
    }
    if (get(self, VariableId::trigger_mode) == 1)
        if (gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent))
            set(player, VariableId::control_enabled, 0);
    // Surfaces can be lost while the game runs, so one is made sure of in each step before
    // painting.
    choice_surface_ensure(self);
    const int k = choice_entry(self, kStyleEntries);
    choice_paint(self, {kStyleLines[k], k == kStyleUnarmed, false, kStyleNames[k], VariableId::text_layers});
}
