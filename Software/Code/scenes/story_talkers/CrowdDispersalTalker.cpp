/*
 * Plays a conversation with the player while clearing the enemies out of the scene. The zone
 * matters only for the start; after that scene_state carries the talk forward wherever the player
 * stands. From the first step of the talk Step also replaces the enemies it finds with walking
 * copies. Without a player the whole scene stands still.
 */
#include "Software/Code/scenes/story_talkers/CrowdDispersalTalker.h"

#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_crowd_dispersal_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr StrictRect kZone{360, 440, 488};
constexpr double kLastStarted = 11;
constexpr double kFinished = 12;
constexpr double kMiddle = 400;

// Each enemy gives way to a walking copy with its look and heading.
void disperse_enemy(gml::GMLInstance* enemy)
{
    // The look and heading are copied before the enemy is destroyed at the end. If no copy can be
    // found the enemy still goes.
    const double copy = create(x_of(enemy), y_of(enemy), ObjectId::objSelfCollidingProp);
    set(enemy, VariableId::linked_instance, copy);
    gml::GMLInstance* walker = instance_of(copy);
    if (walker != nullptr) {
        set(walker, Builtin::sprite_index, get(enemy, Builtin::sprite_index));
        set(walker, Builtin::image_index, get(enemy, Builtin::image_index));
        set(walker, VariableId::aim_direction, get(enemy, Builtin::direction));
        const double path = get(walker, VariableId::owned_path);
        // Despite its name this is the right-hand end of an 80 px range, so walkers stay on their
        // own side of the middle. With a random value of 30, one at x 500 heads for 450 and one at
        // x 300 for 370.
        const double left = x_of(walker) > kMiddle ? 480 : 400;
        grid_path_to_near(walker, path, left - gml::random_real(80), 408 + gml::random_real(60));
    }
    gml::instance_destroy(enemy);
}

}  // namespace talk_crowd_dispersal_talker

void objCrowdDispersalTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_crowd_dispersal_talker;
    gml::GMLInstance* p = player();
    if (p == nullptr) return;  // the scene waits for its player
    if (get(self, VariableId::scene_state) == 0 && strictly_inside(kZone, x_of(p), y_of(p))) {
        set_first_player_control(0);
        // Dialogue 0 is started here by hand, so state 1 stands for dialogue 1 as the next to
        // start, and state 10 for dialogue 10. State 11 then waits for that one to close.
        start_talk(self, 0);
        set(self, VariableId::scene_state, 1);
    }
    const double state = get(self, VariableId::scene_state);
    if (state > 0 && state < kLastStarted) {
        turn_player_toward_by(p, x_of(self), y_of(self), 10);
        start_next_dialogue(self, talk(), VariableId::scene_state, 0);
    }
    if (get(self, VariableId::scene_state) == kLastStarted && !dialogue_running()) {
        set_first_player_control(1);
        set_global(GlobalSlot::level_exit_open, 1);
        create(x_of(self), y_of(self), ObjectId::objLevelClearBanner);
        set(self, VariableId::scene_state, kFinished);
    }
    // The finished state 12 passes as well, so enemies that appear after the talk are also
    // replaced as long as a player exists.
    if (get(self, VariableId::scene_state) <= 0) return;
    if (dialogue_running()) {
        if (game_cue() == ToIndex(SpriteId::sprite_2135)) pull_camera(self, x_of(self) + turned_offset(40), y_of(self));
        else pull_camera(self, x_of(p) + turned_offset(40), y_of(p));
    }
    with_object(ObjectId::objEnemyParent, [](gml::GMLInstance* enemy) { disperse_enemy(enemy); });
}
