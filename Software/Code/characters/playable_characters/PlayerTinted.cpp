/*
 * Keeps a tint phase running for the objects that draw this character, sends it through the shared
 * step frame with default settings, and adds an ending for one room and a death of its own. The
 * phase moves first in a step, so it also moves during the exit walk, while the room check comes
 * last and is skipped when the frame answers false. The sprite set by that check doubles as the
 * mark that the room is already lit. The collision handler leaves a body and gore before the
 * character goes.
 */
#include "Software/Code/characters/playable_characters/PlayerTinted.h"

#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/kit/characters/PlayerReplacement.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Added once per step and never wrapped here: 60 steps add 120.
constexpr double kTintPhaseStep = 2.0;
constexpr double kTintHueB = 128.0;
constexpr int32_t kTintLitRoom = ToIndex(RoomId::room_215);
constexpr double kTintLitSprite = ToIndex(SpriteId::sprite_2059);
constexpr double kTintDeathShake = 12.0;
constexpr int32_t kTintHitBursts = 3;
constexpr double kTintBodySprite = ToIndex(SpriteId::sprite_3175);
constexpr int32_t kTintDeathSounds[] = {ToIndex(SoundId::sound_17), ToIndex(SoundId::sound_13),
                                        ToIndex(SoundId::sound_28)};

// The gore of the death: how many pieces fly, and how fast.
struct TintGore {
    ObjectId piece;
    int32_t count;
    double speed, speedJitter;
};
constexpr TintGore kTintGore[] = {{ObjectId::objGorePieceSmall, 24, 4.0, 3.0}, {ObjectId::objGorePiece, 16, 3.0, 2.5}};

// Nothing is overridden, so there is no countdown and no spared enemy, and a touching enemy goes
// to player_step_combat.
constexpr qwv2::player::CharacterFrame kTintFrame{};

}  // namespace

void objPlayerTinted_Create(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::standard_create(self, other);
    set(self, VariableId::tint_phase, 0.0);
    set(self, VariableId::tint_hue_a, 0.0);
    set(self, VariableId::tint_hue_b, kTintHueB);
}

void objPlayerTinted_Step(GMLInstance* self, GMLInstance* other)
{
    set(self, VariableId::tint_phase, get(self, VariableId::tint_phase) + kTintPhaseStep);
    if (!qwv2::player::character_step_frame(self, other, kTintFrame)) return;
    if (current_room() != kTintLitRoom) return;
    using qwv2::player::instance_count;
    // Both counts have to be 0; a single blocker or enemy makes the sum at least 1 and the room
    // stays unlit.
    if (instance_count(ObjectId::objRoomEndBlocker) + instance_count(ObjectId::objEnemyParent) != 0.0) return;
    // While the sprite stays the lit one, later steps end here, so the flash is set once and
    // passive becomes 1 from the step after the lighting.
    if (get(self, Builtin::sprite_index) == kTintLitSprite) {
        set(self, VariableId::passive, 1.0);
        return;
    }
    set(self, Builtin::sprite_index, kTintLitSprite);
    if (GMLInstance* controller = first_instance(ObjectId::objGameController))
        set(controller, VariableId::screen_flash, 1.0);
    set(self, Builtin::image_speed, 0.0);
}

void objPlayerTinted_Draw(GMLInstance*, GMLInstance*) {}

void objPlayerTinted_TouchTarget(GMLInstance* self, GMLInstance* other)
{
    gml::instance_destroy(other);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    Value vx(x), vy(y), ignored;
    spawn_radial_eight(ignored.out(), self, self, vx, vy);
    set_global(GlobalSlot::screen_shake, kTintDeathShake);
    for (int32_t i = 0; i < kTintHitBursts; ++i) spawn_hit_particles(x, y);
    for (const TintGore& gore : kTintGore) {
        for (int32_t i = 0; i < gore.count; ++i) {
            const double piece = create(x, y, gore.piece);
            set_direction(piece, gml::random_real(360.0));
            // With the random part, small pieces fly at 4 to 7 and the others at 3 to 5.5, 40
            // pieces in all.
            set_speed(piece, gore.speed + gml::random_real(gore.speedJitter));
        }
    }
    const double body = create(x, y, ObjectId::objDeadBody);
    set(self, VariableId::new_instance, body);
    set(instance_of(body), VariableId::knocked_out, 1.0);
    set(instance_of(body), Builtin::sprite_index, kTintBodySprite);
    // The character goes only after the body was made and noted in its new_instance, since those
    // lines still use self.
    gml::instance_destroy(self);
    for (int32_t sound : kTintDeathSounds) play_sound(sound);
}
