/*
 * Runs a one-way chain held in scene_triggered: the player's first touch sets it to 1 and starts a
 * dialogue, and once no dialogue is running the step fills in the title globals and changes room.
 * The draw reads the same flag to drop the marker, and it alone advances the sway angle.
 */
#include "Software/Code/scenes/story_scenes/NextSceneTalkTrigger.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kTriggerReachLeft = 12;
constexpr double kTriggerFacePointLeft = 24;
constexpr double kTriggerMarkerFrame = 2;
constexpr double kTriggerSway = 2;
constexpr double kTriggerSwayStep = 4;
constexpr const char* kTriggerTitle = "DOWN THE HOLE";
constexpr const char* kTriggerNumber = "11TH SCENE";
constexpr double kTriggerNextRoom = ToIndex(RoomId::room_163);
constexpr double kTriggerCardRoom = ToIndex(RoomId::rmSceneTitleCard);

}  // namespace

void objNextSceneTalkTrigger_Step(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // The flag goes up inside this block, so the dialogue starts once however long the player
    // stays in touch. The mask is tried 12 pixels to the left: an instance at x 200 is tested as
    // if it stood at 188.
    if (get(self, VariableId::scene_triggered) == 0 &&
        place_meeting_at(self, x - kTriggerReachLeft, y, ObjectId::objPlayerParent)) {
        set(self, VariableId::scene_triggered, 1);
        // The player is turned toward a point 24 pixels left of this instance: with x at 200 the
        // target is 176, so a player at 190 on the same height ends up facing left (180 degrees).
        if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
            set(player, VariableId::control_enabled, 0);
            set(player, VariableId::aim_enabled, 0);
            set(player, VariableId::wave,
                gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x - kTriggerFacePointLeft, y));
            set(player, VariableId::legs_frame, 0);
        }
        qwv2::player::start_dialogue(self, 0);
    }
    if (get(self, VariableId::scene_triggered) != 1 || qwv2::player::dialogue_running()) return;
    Value ignored;
    music_stop(ignored.out());
    gml::value_set_string(global(GlobalSlot::scene_title), TxString(kTriggerTitle));
    gml::value_set_string(global(GlobalSlot::scene_number), TxString(kTriggerNumber));
    set_global(GlobalSlot::next_scene_room, kTriggerNextRoom);
    set_global(GlobalSlot::scene_card_flag, 0);
    Value room(kTriggerCardRoom);
    gml::room_goto(ignored.out(), room);
}

void objNextSceneTalkTrigger_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    if (get(self, VariableId::scene_triggered) != 0) return;
    const double wave = get(self, VariableId::wave);
    // At wave 0 the marker stands 2 pixels to the right, at 180 2 pixels to the left; 4 degrees a
    // draw closes the swing in 90 draws.
    draw_marker_sprite(kTriggerMarkerFrame, get(self, Builtin::x) + gml::lengthdir_x(kTriggerSway, wave),
                       get(self, Builtin::y), 0);
    set(self, VariableId::wave, wave + kTriggerSwayStep);
}
