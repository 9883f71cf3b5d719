/*
 * Holds three separate executions that differ in who moves the frame. The single spurt advances
 * image_index itself and recognises its strike by a window one step wide; the flung corpse lets
 * the runtime animate and uses strike_done to strike once; the handover adds its own increment and
 * does all its work in the step that finds the end frame reached. Each destroys itself when
 * finished, and the first two restore the player before that.
 */
#include "Software/Code/characters/executions/SpurtAndHandoverExecutions.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSpurtStep = 0.2;
constexpr double kSpurtFrame = 4;
constexpr double kSpurtEnd = 7;
// A victim shown with the first sprite leaves a corpse with the second; other victims pass
// kCorpseOwnSprite instead.
constexpr double kSpurtBody = 3629, kSpurtCorpse = 3630;

constexpr double kFlungStrike = 5;

constexpr double kHandoverStep = 0.1;
constexpr double kHandoverFrame = 8;
constexpr double kHandoverReach = 41;

}  // namespace

void objExecutionSingleSpurt_Step(GMLInstance* self, GMLInstance* other)
{
    // Neither branch returns, so the spurt test below runs on the ending step too. The frame is
    // then at least 7, well past the window at 4, and nothing spurts.
    if (get(self, Builtin::image_index) < kSpurtEnd) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kSpurtStep);
    } else {
        const double sprite =
            get(self, VariableId::body_sprite) == kSpurtBody ? kSpurtCorpse : qwv2::executions::kCorpseOwnSprite;
        if (GMLInstance* corpse =
                qwv2::executions::make_corpse(self, get(self, Builtin::x), get(self, Builtin::y), sprite, 0.0)) {
            set(corpse, Builtin::image_speed, 0.15);
            set(corpse, Builtin::image_angle, get(self, Builtin::image_angle));
        }
        player_restore_from_sprite(self, other);
        gml::instance_destroy(self);
    }
    const double frame = get(self, Builtin::image_index);
    // The window is one step wide because sums of 0.2 need not land exactly on 4. A step from
    // about 3.8 to 4 passes, and the next, at about 4.2, is already outside.
    if (frame >= kSpurtFrame && frame - kSpurtStep < kSpurtFrame) {
        const double id =
            create(qwv2::executions::ahead_x(self, 12), qwv2::executions::ahead_y(self, 12), ObjectId::objBloodSpurt);
        set(self, VariableId::created_id, id);
        // The spurt points to the right of the facing, within 8 degrees either way: with
        // image_angle 0, from -98 to -82.
        if (GMLInstance* spurt = instance_of(id))
            set(spurt, Builtin::image_angle, get(self, Builtin::image_angle) - 90.0 - 8.0 + gml::random_real(16.0));
        play_sound(static_cast<int32_t>(choose(22.0, 23.0)));
    }
}

void objExecutionFlungCorpse_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.2);
    set(self, VariableId::strike_done, 0.0);
    set(self, VariableId::draw_overlay, 0.0);
    set(self, VariableId::normal_yscale, 1.0);
}

void objExecutionFlungCorpse_Step(GMLInstance* self, GMLInstance*)
{
    // At 0.2 a step the frame stays at or past 5 for several steps, so strike_done is what limits
    // the blow to one.
    if (!(get(self, Builtin::image_index) >= kFlungStrike) || get(self, VariableId::strike_done) != 0.0) return;
    play_sound(17);
    play_sound(13);
    set_global(GlobalSlot::screen_shake, 5.0);
    for (int i = 0; i < 2; ++i)
        spawn_hit_particles(qwv2::executions::ahead_x(self, 4), qwv2::executions::ahead_y(self, 4), self);
    // The corpse starts at the executor's place and frame, then slides along its facing. Losing
    // 0.1 a step from 1.5, it comes to rest after about 15 steps.
    if (GMLInstance* corpse =
            qwv2::executions::make_corpse(self, get(self, Builtin::x), get(self, Builtin::y),
                                          get(self, VariableId::body_sprite), get(self, Builtin::image_index))) {
        set(corpse, Builtin::speed, 1.5);
        set(corpse, Builtin::direction, get(self, Builtin::image_angle));
        qwv2::props::set_friction(corpse, 0.1);
    }
    set(self, VariableId::strike_done, 1.0);
}

void objExecutionFlungCorpse_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    // Past the strike frame the victim is a corpse instance that draws itself, so the executor
    // stops drawing the body.
    if (get(self, Builtin::image_index) <= kFlungStrike) {
        qwv2::props::SpriteDraw body = own;
        body.sprite = get(self, VariableId::body_sprite);
        qwv2::props::draw_sprite_with(body);
    }
    qwv2::props::draw_sprite_with(own);
    qwv2::executions::draw_overlay_branch(self);
}

// Makes no corpse, since the strike has already thrown one off. The restore needs self and so
// precedes the destroy.
void objExecutionFlungCorpse_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    player_restore_from_sprite(self, other);
    gml::instance_destroy(self);
}

void objExecutionSceneHandover_Step(GMLInstance* self, GMLInstance*)
{
    // The early return holds back everything below until frame 8. That part then runs once,
    // because it ends by destroying the instance.
    if (get(self, Builtin::image_index) < kHandoverFrame) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kHandoverStep);
        return;
    }
    play_sound(20);
    const double angle = get(self, Builtin::image_angle);
    const double id = create(qwv2::executions::ahead_x(self, kHandoverReach),
                             qwv2::executions::ahead_y(self, kHandoverReach), ObjectId::objPlayableCharacter1347);
    set(self, VariableId::created_id, id);
    // The new character is turned half round, to face back toward the executor, and starts with 5
    // rounds.
    if (GMLInstance* character = instance_of(id)) {
        set(character, Builtin::sprite_index, 2367.0);
        set(character, Builtin::image_index, 2.0);
        set(character, Builtin::image_speed, 0.35);
        set(character, VariableId::draw_angle, angle - 180.0);
        set(character, VariableId::ammo, 5.0);
    }
    for (int i = 0; i < 2; ++i) spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y), self);
    // The piece leaves from the executor's own position, away from the new character. From here
    // created_id names the piece and no longer the character.
    const double thrown = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objHandoverThrownPiece);
    set(self, VariableId::created_id, thrown);
    if (GMLInstance* piece = instance_of(thrown)) {
        set(piece, Builtin::direction, angle - 180.0);
        set(piece, Builtin::speed, 2.5);
    }
    gml::instance_destroy(self);
}
