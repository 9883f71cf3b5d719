#include "Software/Code/kit/characters/DeathBodies.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::deaths {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::RoomId;
using catalogue::SoundId;
using catalogue::ToIndex;
using catalogue::VariableId;

constexpr double kPieceReach = 24.0;

// What a variant's sprite does to the corpse of its victim, each row a
// separate test in this order.
enum class CorpseRule {
    Show,              // the corpse shows the row's sprite
    ShowWhileUnbegun,  // the row's sprite while finish_state is 0; else no corpse
    NoneAtStageOne,    // no corpse while finish_state is 1
};
struct VictimCorpseRow {
    double variantSprite;
    CorpseRule rule;
    double corpseSprite;
};
constexpr VictimCorpseRow kVictimCorpseRows[] = {
    {2271, CorpseRule::Show, 3366},
    {2189, CorpseRule::ShowWhileUnbegun, 2188},
    {2895, CorpseRule::ShowWhileUnbegun, 2598},
    {1809, CorpseRule::Show, 1769},
    {2943, CorpseRule::Show, 1769},
    {2195, CorpseRule::NoneAtStageOne, 0},
    {2942, CorpseRule::NoneAtStageOne, 0},
};
constexpr double kFirstFrameCorpses[] = {2188, 2598};
constexpr double kThirdFrameCorpse = 1769;

void destroy_created(GMLInstance* self)
{
    if (GMLInstance* made = instance_of(get(self, VariableId::created))) gml::instance_destroy(made);
}

}  // namespace

GMLInstance* player_death_body()
{
    if (GMLInstance* body = first_instance(ObjectId::objDeadBody)) return body;
    if (GMLInstance* body = first_instance(ObjectId::objDeadBodyVariant)) return body;
    return first_instance(ObjectId::objDeadBodyWithOverlay);
}

double random_frame(double sprite) { return gml::floor_real(gml::random_real(props::sprite_frames(sprite))); }

GMLInstance* make_dead_body(GMLInstance* self)
{
    const double body = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDeadBody);
    set(self, VariableId::created, body);
    return instance_of(body);
}

GMLInstance* make_piece(GMLInstance* self, double direction)
{
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kPieceReach, direction);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kPieceReach, direction);
    const double piece = create(x, y, ObjectId::objSpinningPiece);
    set(self, VariableId::created, piece);
    return instance_of(piece);
}

void lay_victim_corpse(GMLInstance* variant, bool thirdFrameFor1769)
{
    set(variant, VariableId::created,
        create(get(variant, Builtin::x), get(variant, Builtin::y), ObjectId::objEnemyCorpse));
    const double sprite = get(variant, Builtin::sprite_index);
    const double stage = get(variant, VariableId::finish_state);
    for (const VictimCorpseRow& row : kVictimCorpseRows) {
        if (sprite != row.variantSprite) continue;
        if (row.rule == CorpseRule::Show || (row.rule == CorpseRule::ShowWhileUnbegun && stage == 0.0))
            set(variant, VariableId::saved_sprite, row.corpseSprite);
        else if (row.rule == CorpseRule::ShowWhileUnbegun || stage == 1.0) destroy_created(variant);
    }
    if (!exists(static_cast<int32_t>(get(variant, VariableId::created)))) return;
    GMLInstance* corpse = instance_of(get(variant, VariableId::created));
    const double saved = get(variant, VariableId::saved_sprite);
    set(corpse, Builtin::sprite_index, saved);
    set(corpse, Builtin::image_index, props::sprite_frames(saved) - 1.0);
    set(corpse, Builtin::image_angle, get(variant, Builtin::image_angle));
    set(corpse, Builtin::direction, get(variant, Builtin::direction));
    if (get(variant, Builtin::object_index) == ToIndex(ObjectId::objRepeatStrikeExecution))
        set(corpse, Builtin::image_index, 0.0);
    for (double first : kFirstFrameCorpses)
        if (saved == first) set(corpse, Builtin::image_index, 0.0);
    if (thirdFrameFor1769 && saved == kThirdFrameCorpse) set(corpse, Builtin::image_index, 2.0);
}

bool in_armed_body_room()
{
    const int32_t room = current_room();
    return room == ToIndex(RoomId::room_133) || room == ToIndex(RoomId::room_360);
}

void arm_loadout_body(GMLInstance* body)
{
    set(body, Builtin::image_speed, 0.1);
    set(body, VariableId::timer, 100.0);
    set(body, VariableId::timer_on, 1.0);
    Value ignored;
    music_stop(ignored.out());
    play_sound(ToIndex(SoundId::sound_4));
}

void play_death_sounds(double deathClass)
{
    if (!exists(ObjectId::objDeadBody)) return;
    if (deathClass == 5.0) {
        play_sound(ToIndex(SoundId::sound_76));
        return;
    }
    play_sound(ToIndex(SoundId::sound_13));
    play_sound(deathClass == 1.0 ? static_cast<int32_t>(choose(ToIndex(SoundId::sound_22), ToIndex(SoundId::sound_23)))
                                 : ToIndex(SoundId::sound_17));
}

}  // namespace qwv2::deaths
