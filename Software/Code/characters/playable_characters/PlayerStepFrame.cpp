/*
 * Runs one step of a playable character, shaped by a CharacterFrame that supplies the rules, the
 * spared enemies and optional hooks. The order is fixed: countdown, common step, exit walk,
 * movement, then the enemy sweep, with hooks between them. An exit walk cuts the step short, so
 * neither movement nor contact follows it. The sweep visits the enemies with a front probe shared
 * through two globals, and passes each touching enemy that is not spared to the character's touch
 * function or to the combat script.
 */
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"

#include <algorithm>
#include <cmath>

#include "Software/Code/kit/characters/EnemyKnockDown.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/characters/player_behaviour/ContactKill.h"
#include "Software/Code/characters/player_behaviour/PlayerMovementStep.h"
#include "Software/Code/characters/player_behaviour/PlayerStepCommon.h"
#include "Software/Code/characters/player_behaviour/SpriteClass.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::SoundId;
using catalogue::VariableId;

constexpr double kExitWalkFrameStep = 0.15;
constexpr double kExitWalkLegsStep = 0.4;
constexpr double kFrontProbeLength = 12.0;
constexpr double kSparingClass = 4.0;
constexpr int32_t kBlowSoundA = ToIndex(SoundId::sound_17);
constexpr int32_t kBlowSoundB = ToIndex(SoundId::sound_103);

void step_countdown(GMLInstance* self, CountdownRule rule)
{
    // Counting and clearing fall in different steps: a countdown of 1 drops to 0 now, and the
    // persistent flag is cleared on the next step. It is then cleared again on each later step
    // while the countdown stays at 0.
    if (rule == CountdownRule::None) return;
    const double countdown = get(self, VariableId::countdown);
    if (countdown > 0.0) set(self, VariableId::countdown, countdown - 1.0);
    else if (rule == CountdownRule::ClearPersistent) set_persistent(self, 0.0);
}

bool exit_walk_runs(GMLInstance* self, ExitWalkAnimation animation)
{
    // Two separate triggers: most rules ask for a persistent character with a room change pending,
    // while AtExitTrigger asks for a running transition timer and an overlap with the exit object.
    if (animation != ExitWalkAnimation::AtExitTrigger)
        return persistent_of(self) == 1.0 && room_change_pending() == 1.0;
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr || get(controller, VariableId::transition_timer) <= 0.0) return false;
    return place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objLevelExitTrigger);
}

// Answers true when the walk ran: the step ends there.
bool exit_walk(GMLInstance* self, ExitWalkAnimation animation)
{
    if (!exit_walk_runs(self, animation)) return false;
    const double dx = get(self, VariableId::step_dx), dy = get(self, VariableId::step_dy);
    // The axes are tested one at a time, so a wall on one side still lets the character slide
    // along it. The second test uses the x just written, which keeps the pair from cutting through
    // a corner.
    if (place_free_at(self, get(self, Builtin::x) + dx, get(self, Builtin::y)))
        set(self, Builtin::x, get(self, Builtin::x) + dx);
    if (place_free_at(self, get(self, Builtin::x), get(self, Builtin::y) + dy))
        set(self, Builtin::y, get(self, Builtin::y) + dy);
    // Frames are advanced by hand only where image_speed does not already run them. For a
    // character with image_speed 0 and no movement, Always adds 0.15 to the body frame and 0.4 to
    // the legs, and WhileMoving adds nothing. With a running sprite, Always still moves the legs.
    const bool still = get(self, Builtin::image_speed) == 0.0;
    const bool moving = std::fabs(dx) > 0.0 || std::fabs(dy) > 0.0;
    bool frame = still, legs = still;
    if (animation == ExitWalkAnimation::Always) legs = true;
    else if (animation == ExitWalkAnimation::WhileMoving) frame = legs = still && moving;
    if (frame) set(self, Builtin::image_index, get(self, Builtin::image_index) + kExitWalkFrameStep);
    if (legs) set(self, VariableId::legs_frame, get(self, VariableId::legs_frame) + kExitWalkLegsStep);
    return true;
}

bool listed(std::span<const int32_t> list, int32_t value) { return std::ranges::find(list, value) != list.end(); }

// Objects in sparedObjects are spared in any pose. The two class lists count only while
// sprite_class gives 4, so the same enemy can be spared in one step and fought in the next.
bool spared(GMLInstance* enemy, const CharacterFrame& frame)
{
    const auto object = static_cast<int32_t>(get(enemy, Builtin::object_index));
    if (listed(frame.sparedObjects, object)) return true;
    const bool classNamed =
        listed(frame.sparedClassObjects, object) ||
        (!frame.sparedClassParents.empty() && listed(frame.sparedClassParents, object_parent(object)));
    return classNamed && sprite_class(enemy) == kSparingClass;
}

// Carries the sweep's state from one enemy to the next. Once stopped is set, the remaining visits
// return at once.
struct FrameSweep {
    GMLInstance* character;
    const CharacterFrame* frame;
    bool stopped = false;
};

void sweep_enemy(FrameSweep& sweep, GMLInstance* enemy)
{
    if (sweep.stopped) return;
    const CharacterFrame& frame = *sweep.frame;
    // The order changes more than speed: with contact first, markSparedPassive reaches only spared
    // enemies that touch the player; otherwise it reaches spared ones at any distance.
    const bool contactFirst = frame.order == SweepOrder::ContactFirst;
    if (contactFirst && !enemy_touches_player(enemy)) return;
    if (spared(enemy, frame)) {
        if (frame.markSparedPassive) set(enemy, VariableId::passive, 1.0);
        return;
    }
    if (!contactFirst && !enemy_touches_player(enemy)) return;
    if (frame.touch == nullptr) hand_to_combat(enemy, sweep.character);
    else if (frame.touch(enemy, sweep.character) == SweepGoesOn::Stop) sweep.stopped = true;
}

void contact_sweep(GMLInstance* self, const CharacterFrame& frame)
{
    // The probe must be set before the enemies are visited, since enemy_touches_player reads it
    // from the globals; otherwise it would test with an older facing.
    set_front_probe(self);
    FrameSweep sweep{self, &frame};
    with_object(ObjectId::objEnemyParent, [&sweep](GMLInstance* enemy) { sweep_enemy(sweep, enemy); });
}

}  // namespace

bool character_step_frame(GMLInstance* self, GMLInstance* other, const CharacterFrame& frame)
{
    step_countdown(self, frame.countdown);
    // Cleared before the common step and the hooks, so a mark left by an earlier step does not
    // carry into this one.
    set_global(GlobalSlot::space_action_taken, 0.0);
    Value ignored;
    player_step_common(ignored.out(), self, other);
    if (frame.afterCommon) frame.afterCommon(self, other);
    // False tells the caller that the step ended in the exit walk; the two later hooks have not
    // run then.
    if (exit_walk(self, frame.exitWalk)) return false;
    if (get(self, VariableId::has_control) == 1.0) player_movement_step(ignored.out(), self, other);
    if (frame.afterMovement) frame.afterMovement(self, other);
    // Looked up after movement and its hook, so a sprite changed by them decides whether this step
    // sweeps.
    if (sprite_kind_of(get(self, Builtin::sprite_index)) > 0.0) contact_sweep(self, frame);
    if (frame.afterSweep) frame.afterSweep(self, other);
    return true;
}

void set_front_probe(GMLInstance* self)
{
    // The offset is 12 pixels along the facing, with y growing downwards: facing 0 gives (12, 0),
    // facing 90 gives (0, -12).
    const double facing = get(self, VariableId::face_direction);
    set_global(GlobalSlot::front_probe_dx, gml::lengthdir_x(kFrontProbeLength, facing));
    set_global(GlobalSlot::front_probe_dy, gml::lengthdir_y(kFrontProbeLength, facing));
}

bool enemy_touches_player(GMLInstance* enemy)
{
    const double x = get(enemy, Builtin::x), y = get(enemy, Builtin::y);
    if (place_meeting_at(enemy, x, y, ObjectId::objPlayerParent)) return true;
    // Shifting the enemy back by the probe equals shifting the player forward by it. Facing 0, an
    // enemy at x 100 is also tested at 88, so it counts as touching up to 12 pixels ahead of the
    // player.
    return place_meeting_at(enemy, x - global_number(GlobalSlot::front_probe_dx),
                            y - global_number(GlobalSlot::front_probe_dy), ObjectId::objPlayerParent);
}

void hand_to_combat(GMLInstance* enemy, GMLInstance* character)
{
    // The enemy is passed as self and the character as other; swapping them would run the combat
    // script from the wrong side.
    Value object(get(enemy, Builtin::object_index)), unused(0.0), ignored;
    player_step_combat(ignored.out(), enemy, character, object, unused, unused, unused, unused, unused);
}

void knock_down_with_blows(GMLInstance* enemy, GMLInstance* character)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Measured from the player to the enemy, so the angle points away from the player: an enemy
    // straight to the right gives 0, one straight below gives 270.
    const double direction = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y),
                                                  get(enemy, Builtin::x), get(enemy, Builtin::y));
    Value object(get(enemy, Builtin::object_index)), toward(direction), ignored;
    enemy_knock_down(ignored.out(), enemy, character, object, toward);
    play_sound(kBlowSoundA);
    play_sound(kBlowSoundB);
}

}  // namespace qwv2::player
