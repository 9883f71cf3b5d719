/*
 * Runs a character whose state is told by its current sprite: the handlers compare the pose with
 * the armed, reload, put-away and ending sprites before they act. Creation sets the ammunition
 * counters, and each step goes through the twin-gun logic, which can change the pose, before the
 * shared step frame runs. The alarm handler uses the same put-away pose and re-arms itself while
 * that pose lasts, so it depends on the step handler to finish the animation. Rounds and magazines
 * are kept in instance variables, the reserve in a global slot.
 */
#include "Software/Code/characters/playable_characters/AkimboPlayer.h"

#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/characters/playable_characters/SharedPlayerHandlers.h"
#include "Software/Code/characters/playable_characters/TwinGuns.h"
#include "Software/Code/characters/playable_characters/WakeUpOpening.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kAkimboArmed = ToIndex(SpriteId::sprite_1773);
constexpr double kAkimboSpread = ToIndex(SpriteId::sprite_1837);
constexpr double kAkimboReload = ToIndex(SpriteId::sprite_1827);
constexpr double kAkimboPutAway = ToIndex(SpriteId::sprite_1775);
constexpr double kAkimboUnarmed = ToIndex(SpriteId::sprite_462);
constexpr double kAkimboEnding = ToIndex(SpriteId::sprite_2888);
constexpr double kAkimboInertPose = ToIndex(SpriteId::sprite_2752);
constexpr double kAkimboFullLoad = 64.0;
constexpr double kAkimboPutAwayStep = 0.15;
constexpr double kAkimboPutAwayEnd = 8.0;
constexpr int32_t kAkimboEndingRetrySteps = 2;

constexpr int32_t kAkimboSpared[] = {ToIndex(ObjectId::objEnemySweepExemptB), ToIndex(ObjectId::objEnemySweepExemptA)};
constexpr int32_t kAkimboClassParents[] = {ToIndex(ObjectId::objEnemyWeaponGrabberParent),
                                           ToIndex(ObjectId::objEnemyCommonKindParent)};
// Only the spared kinds are given; the other members of CharacterFrame, such as touch, keep their
// defaults.
constexpr qwv2::player::CharacterFrame kAkimboFrame{.sparedObjects = kAkimboSpared,
                                                    .sparedClassParents = kAkimboClassParents};

bool akimbo_showing(GMLInstance* self, double sprite) { return get(self, Builtin::sprite_index) == sprite; }

void akimbo_guns(GMLInstance* self)
{
    using qwv2::player::EmptyGuns;
    // The put-away frames are stepped by hand further down, so the built-in image speed is set to
    // 0 to keep it from advancing them as well.
    if (qwv2::player::twin_guns_empty(self, qwv2::player::kAkimboGuns) == EmptyGuns::Spent) {
        set(self, Builtin::sprite_index, kAkimboPutAway);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_speed, 0.0);
    }
    qwv2::player::twin_guns_reload_step(self, qwv2::player::kAkimboGuns);
    // Tested afresh, so a put-away pose set above already moves on in this same call.
    if (!akimbo_showing(self, kAkimboPutAway)) return;
    const double frame = get(self, Builtin::image_index);
    // From frame 0 it takes 54 additions of 0.15 to pass 8 (54 x 0.15 = 8.1); the call after that
    // shows the unarmed sprite.
    if (frame < kAkimboPutAwayEnd) set(self, Builtin::image_index, frame + kAkimboPutAwayStep);
    else set(self, Builtin::sprite_index, kAkimboUnarmed);
}

}  // namespace

void objAkimboPlayer_Create(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::standard_create(self, other);
    // Cleared before the choice below, so the unarmed case is left with no rounds or magazine and
    // only the armed case has to fill them.
    for (VariableId zero : {VariableId::gun_spread, VariableId::layer_frame, VariableId::aim_offset,
                            VariableId::spare_magazines, VariableId::ammo})
        set(self, zero, 0.0);
    if (exists(ObjectId::objEnemyParent) || exists(ObjectId::objNextRoomKey) || exists(ObjectId::objExitVehicle)) {
        set(self, Builtin::sprite_index, kAkimboArmed);
        set(self, VariableId::ammo, kAkimboFullLoad);
        set(self, VariableId::spare_magazines, 1.0);
    } else {
        set_global(GlobalSlot::reserve_ammo, 0.0);
    }
}

void objAkimboPlayer_Step(GMLInstance* self, GMLInstance* other)
{
    if (akimbo_showing(self, kAkimboEnding)) qwv2::player::wake_up_opening_step(self);
    akimbo_guns(self);
    qwv2::player::character_step_frame(self, other, kAkimboFrame);
}

void objAkimboPlayer_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_twin_guns(self, qwv2::player::kAkimboGuns);
}

void objAkimboPlayer_Alarm1(GMLInstance* self, GMLInstance*)
{
    if (akimbo_showing(self, kAkimboArmed)) {
        set(self, Builtin::sprite_index, kAkimboPutAway);
        set(self, VariableId::ammo, 0.0);
        set(self, VariableId::spare_magazines, 0.0);
        set_global(GlobalSlot::reserve_ammo, 0.0);
        set(self, Builtin::image_index, 0.0);
    }
    // A second test rather than an else, so guns put away just above take this path at once. Each
    // retry returns here until the step handler has switched to the unarmed sprite.
    if (akimbo_showing(self, kAkimboPutAway)) {
        gml::instance_alarm_set_steps(self->alarms, 1, kAkimboEndingRetrySteps);
        return;
    }
    qwv2::player::wake_up_opening_start(self, kAkimboEnding);
}

void objAkimboPlayer_KeyPressSpace(GMLInstance* self, GMLInstance* other)
{
    if (akimbo_showing(self, kAkimboPutAway) || akimbo_showing(self, kAkimboReload)) return;
    player_space_key(self, other);
}

void objAkimboPlayer_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::has_control) != 1.0 || get(self, VariableId::attack_cooldown) != 0.0) return;
    // The has_control and cooldown tests do not cover the gun poses, so each of them is refused by
    // its sprite.
    for (double pose : {kAkimboArmed, kAkimboSpread, kAkimboReload, kAkimboPutAway, kAkimboInertPose})
        if (akimbo_showing(self, pose)) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}
