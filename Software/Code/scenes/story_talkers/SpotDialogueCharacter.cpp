/*
 * Holds a conversation on a fixed spot, with scene_state counting the dialogues started, 0 to 9,
 * and 10 for done. Below 9, a step either animates the character and pulls the camera while a
 * dialogue shows, or starts the next one.
 */
#include "Software/Code/scenes/story_talkers/SpotDialogueCharacter.h"

#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_spot_dialogue_character {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr StrictRect kSpot{192, 224, 300, 310};
constexpr double kLastStarted = 9;
constexpr double kDone = 10;
constexpr double kTurnStep = 10;
constexpr double kSide = 40;

}  // namespace talk_spot_dialogue_character

// Several objects share this create, so anything added here changes all of them and not just this
// character.
void spot_family_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_spot_dialogue_character;
    set(self, VariableId::scene_state, 0);
}

void objSpotDialogueCharacter_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_spot_dialogue_character;
    gml::GMLInstance* p = player_inside(kSpot);
    // Nothing below runs without a player on the spot, the release included.
    if (p == nullptr) return;
    const double state = get(self, VariableId::scene_state);
    if (state < kLastStarted) {
        set_first_player_control(0);
        turn_every_player_toward_by(x_of(self), y_of(self), kTurnStep);
        if (dialogue_running()) {
            if (game_cue() == ToIndex(SpriteId::sprite_1916)) {
                set(self, Builtin::image_speed, 0.1);
            } else {
                set(self, Builtin::image_speed, 0);
                set(self, Builtin::image_index, 0);
            }
            // A player at x 200 and the character at x 240 give 220, plus the turned offset of 40.
            pull_camera(self, (x_of(p) + x_of(self)) / 2 + turned_offset(kSide), (y_of(p) + y_of(self)) / 2);
        } else {
            start_next_dialogue(self, talk(), VariableId::scene_state, 0);
        }
        return;
    }
    // The state was read before any dialogue was started, so the step that starts the ninth has
    // already returned and this test begins on the next one. Speed and frame are reset because the
    // last cue handled above may have left the character animating.
    if (state == kLastStarted && !dialogue_running()) {
        set(self, VariableId::scene_state, kDone);
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
        set_first_player_control(1);
    }
}
