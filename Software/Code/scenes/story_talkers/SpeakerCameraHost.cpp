/*
 * Runs a conversation that needs no approach by the player: Step works from the host's first step
 * on. scene_state counts the dialogues started, 0 to 10, and 11 is the end state. Below 10 each
 * step renews the hold, then either starts a dialogue or lets camera_cue turn the current cue into
 * a camera pull; at 10 only the cue and the release remain.
 */
#include "Software/Code/scenes/story_talkers/SpeakerCameraHost.h"

#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_speaker_camera_host {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;

constexpr double kDialogues = 10;
constexpr double kReleased = 11;
constexpr double kFacingLeft = 180;

// The cues read on the dialogue controller; the host's own sides are fixed
// offsets (they do not flip with the view).
constexpr CueTarget kCues[] = {
    {SpriteId::sprite_1272, ObjectId::objSceneSpeakerCameraHost, -32, 0, true},
    {SpriteId::sprite_1273, ObjectId::objSceneSpeakerCameraHost, 32, 0, true},
    {SpriteId::sprite_1278, ObjectId::objPlayerParent, 0, 0, true},
};

// The host's sides are its own position, not its object's first instance.
void camera_cue(gml::GMLInstance* self)
{
    double cue = 0;
    if (!read_cue(CueSource::DialogueController, &cue)) return;
    for (const CueTarget& row : kCues) {
        if (cue != ToIndex(row.cue)) continue;
        // With the host at x 200, sprite_1272 pulls to 168 and sprite_1273 to 232, while the
        // player's row follows the player. A cue found in no row pulls nothing.
        if (row.speaker == ObjectId::objPlayerParent) pull_camera_to(self, row.speaker, 0, 0);
        else pull_camera(self, get(self, Builtin::x) + row.dx, get(self, Builtin::y));
    }
}

}  // namespace talk_speaker_camera_host

void objSceneSpeakerCameraHost_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_speaker_camera_host;
    set(self, Builtin::image_speed, 0.1);
    set(self, VariableId::scene_state, 0);
}

void objSceneSpeakerCameraHost_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_speaker_camera_host;
    if (get(self, VariableId::scene_state) < kDialogues) {
        // Renewed every step, so a player instance created during the talk is held and turned too.
        set_every_player_control(0);
        with_object(ObjectId::objPlayerParent,
                    [](gml::GMLInstance* p) { set(p, VariableId::aim_direction, kFacingLeft); });
        if (!start_next_dialogue(self, qwv2::talkers::talk(), VariableId::scene_state, 0)) camera_cue(self);
    }
    if (get(self, VariableId::scene_state) == kDialogues) {
        if (!dialogue_running()) {
            // State 11 is stored only once the release succeeds; until then each step tries again.
            if (set_first_player_control(1)) set(self, VariableId::scene_state, kReleased);
        } else {
            camera_cue(self);
        }
    }
}
