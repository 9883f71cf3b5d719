/*
 * Runs a fixed series of dialogues and frames them with a slowly following camera. Create sets a
 * pause and centres the view; Step then counts the pause down, starts the next dialogue when the
 * screen is free, and either hands control back or eases the camera. dialogue_counter holds the
 * next dialogue to start, and one value past the last marks that control has been returned. The
 * pause holds the player but does not delay the dialogues.
 */
#include "Software/Code/scenes/story_talkers/ConversationHost.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace talk_conversation_host {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kPause = 30;
constexpr double kDialogues = 10;
constexpr double kHandedBack = 11;
constexpr double kEase = 0.05;
constexpr double kBias = 64;

// The sideways shift of the framing for the cue sprite the game
// controller holds.
struct CueShift {
    SpriteId cue;
    double shift;
};
constexpr CueShift kCueShifts[] = {
    {SpriteId::sprite_451, -32},
    {SpriteId::sprite_1881, -12},
    {SpriteId::sprite_449, 12},
    {SpriteId::sprite_450, 32},
};

// Gives 0 both when no cue can be read and when the cue is not in the table, so an unknown speaker
// leaves the framing at its plain bias.
double cue_shift()
{
    double cue = 0;
    if (!qwv2::characters::read_cue(qwv2::characters::CueSource::GameController, &cue)) return 0;
    double shift = 0;
    for (const CueShift& row : kCueShifts)
        if (cue == ToIndex(row.cue)) shift = row.shift;
    return shift;
}

// The camera eases 5 percent of the way toward the framing's top-left
// corner; with view_turn_mode 1 the shift and the bias are mirrored.
void ease_camera(gml::GMLInstance* self, gml::GMLInstance* host, double shift)
{
    const double mode = global_number(GlobalSlot::view_turn_mode);
    const double w = gml::room_array_number(gml::kViewWView, 0);
    const double h = gml::room_array_number(gml::kViewHView, 0);
    // With mode 0 the offset from the centred view is shift + 64; with mode 1 the last term takes
    // off twice that. For a shift of 12 this gives 76, and 76 - 152 = -76 when mirrored. The
    // mirroring holds for modes 0 and 1 only, since the bias is multiplied by the square of the
    // mode.
    const double left = get(host, Builtin::x) - w / 2 + shift + kBias - (2 * shift + 2 * kBias * mode) * mode;
    const double top = get(host, Builtin::y) - h / 2;
    const double vx = gml::room_array_number(gml::kViewXView, 0);
    const double vy = gml::room_array_number(gml::kViewYView, 0);
    const double distance = gml::point_distance(vx, vy, left, top);
    const double direction = gml::point_direction(vx, vy, left, top);
    set(self, VariableId::camera_distance, distance);
    set(self, VariableId::aim_direction, direction);
    // Each step covers a twentieth of what is left, so a gap of 100 px closes by 5 px and the next
    // step by 4.75; the view slows as it gets near. Both axes use vx and vy as read before either
    // write, which keeps the move on a straight line.
    gml::room_array_set(gml::kViewXView, 0, vx + gml::lengthdir_x(distance * kEase, direction));
    gml::room_array_set(gml::kViewYView, 0, vy + gml::lengthdir_y(distance * kEase, direction));
}

}  // namespace talk_conversation_host

void objSceneConversationHost_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_conversation_host;
    set(self, Builtin::image_speed, 0.15);
    set(self, VariableId::dialogue_counter, 0);
    set(self, VariableId::wait_steps, kPause);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
}

void objSceneConversationHost_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_conversation_host;
    using namespace qwv2::characters;
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double wait = get(self, VariableId::wait_steps);
    // This must stay above the hand-back below. In the step where wait is 1 control is switched
    // off here and wait_steps becomes 0, so a finished talk can switch control on again later in
    // that same step.
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        if (player != nullptr) set(player, VariableId::control_enabled, 0);
    }
    const double shift = cue_shift();
    set(self, VariableId::shake_x, shift);
    const double counter = get(self, VariableId::dialogue_counter);
    // A title card holds back the next dialogue just as an open dialogue does. The counter goes up
    // whether or not start_talk opened anything: 9 starts dialogue 9 and becomes 10, which stops
    // further starts.
    if (counter < kDialogues && qwv2::talkers::count_of(ObjectId::objLocationTitleCard) +
                                        qwv2::talkers::count_of(ObjectId::objDialogueController) ==
                                    0) {
        qwv2::talkers::start_talk(self, counter);
        set(self, VariableId::dialogue_counter, counter + 1);
    }
    if (!dialogue_running()) {
        // Control comes back once, only to a player that is there, and not
        // before the pause is over (the pause would take it away again when
        // dialogues the room lacks have been skipped).
        if (get(self, VariableId::dialogue_counter) == kDialogues && player != nullptr &&
            get(self, VariableId::wait_steps) <= 0) {
            set(player, VariableId::control_enabled, 1);
            set(self, VariableId::dialogue_counter, kHandedBack);
        }
        // Without a dialogue the camera is left where it is.
        return;
    }
    // The framing follows the first host in the room, while the distance and direction are stored
    // on self.
    gml::GMLInstance* host = first_instance(ObjectId::objSceneConversationHost);
    if (host != nullptr) ease_camera(self, host, shift);
}
