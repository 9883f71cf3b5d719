/*
 * Carries out what a hit does to its victim, chosen by the kill_class already stored on the
 * victim. run_kill_outcome picks one outcome function, which plays sounds, usually shakes the
 * screen, flings one or more bodies away from the player, and hands out the drop and kill credit
 * where due. The corpse and cut-piece helpers are shared, with sprite lookups and small rows of
 * settings passed in to tell the classes apart. The answer tells the caller whether the victim
 * dies; only class 6 can say that it lives.
 */
#include "Software/Code/characters/player_behaviour/KillOutcomes.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/characters/player_behaviour/BodySprites.h"
#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/characters/player_behaviour/ContactKill.h"
#include "Software/Code/kit/gore/VictimFragment.h"
#include "Software/Code/kit/gore/RingBurst.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;
namespace props = qwv2::props;

constexpr double kBodyFriction = 0.15;
constexpr int32_t kHitSound = ToIndex(SoundId::sound_13);
constexpr int32_t kThudSound = ToIndex(SoundId::sound_17);

// A sprite lookup of the outcomes: (victim, character, object).
using SpriteLookup = double (*)(GMLInstance*, GMLInstance*, double);

// What a corpse row sets after its random frame.
enum class CorpseExtra { Spatter, SlowDeath, Twitch, Spin };

// Lets one corpse function serve several classes: the lookup chooses the sprite, and extra chooses
// the alarm or animation that follows.
struct CorpseRow {
    SpriteLookup sprite;
    CorpseExtra extra;
};

// The sprites of a class-6 corpse that move on their own, and that of a
// class-7 corpse.
constexpr int32_t kTwitchSprites[] = {2275, 2276, 2277, 2278, 2454, 2455, 2456, 2457};
constexpr int32_t kSpinSprite = 3630;

// Overwrites the current strength rather than adding to it, so the latest call wins.
void shake(double strength) { set_global(GlobalSlot::screen_shake, strength); }
void play(SoundId sound) { play_sound(ToIndex(sound)); }
void play_slash() { play_sound(static_cast<int32_t>(choose(ToIndex(SoundId::sound_22), ToIndex(SoundId::sound_23)))); }

// Takes a half-open range; an empty one gives false.
bool is_one_of(double sprite, const int32_t* begin, const int32_t* end)
{
    for (const int32_t* s = begin; s != end; ++s)
        if (is_bound_sprite(sprite, *s)) return true;
    return false;
}

// An objEnemyCorpse flung from the player through the victim.
void corpse(GMLInstance* victim, GMLInstance* other, double object, CorpseRow row)
{
    GMLInstance* body = fling_body(victim, ObjectId::objEnemyCorpse, from_player(victim));
    if (body == nullptr) return;
    set(body, Builtin::speed, 2.0 + gml::random_real(2.0));
    props::set_friction(body, kBodyFriction);
    store_sprite(body, row.sprite(victim, other, object));
    set(body, Builtin::image_index, random_frame(body));
    // Read back from the body after the sprite is stored, so the twitch and spin tests below judge
    // the sprite it really shows.
    const double sprite = get(body, Builtin::sprite_index);
    if (row.extra == CorpseExtra::Spatter) props::set_alarm(body, 0, 6.0);
    // The wait is between 60 and 160 steps, so corpses made together do not all reach the alarm at
    // once.
    if (row.extra == CorpseExtra::SlowDeath) props::set_alarm(body, 2, 60.0 + gml::random_real(100.0));
    set(body, Builtin::image_angle, get(body, Builtin::direction));
    if (row.extra == CorpseExtra::SlowDeath) set(body, Builtin::image_speed, 0.25);
    // Other class-6 sprites keep the image_speed they were created with.
    if (row.extra == CorpseExtra::Twitch && is_one_of(sprite, std::begin(kTwitchSprites), std::end(kTwitchSprites)))
        set(body, Builtin::image_speed, 0.15);
    if (row.extra == CorpseExtra::Spin && is_bound_sprite(sprite, kSpinSprite)) set(body, Builtin::image_speed, 0.15);
}

// The rare object 2221 body; fragment: whether its faction's fragment is
// thrown as well.
void rare_body(GMLInstance* victim, GMLInstance* other, bool fragment)
{
    GMLInstance* body = fling_body(victim, ObjectId::objFinishableCrawler, from_player(victim));
    if (body == nullptr) return;
    store_sprite(body, faction_body_sprite(victim));
    // The fragment goes by the parent of the victim's own object, not by an object passed in.
    if (fragment) spawn_victim_fragment(victim, other, parent_of(get(victim, Builtin::object_index)));
    set(body, Builtin::image_index, random_frame(body));
}

// Rolls from 1.5 to 2.5 round to 2, one unit out of 30, so about one call in thirty gives true.
bool rare_roll() { return gml::round_real(gml::random_real(30.0)) == 2.0; }

// Every object 1048 counts the kill, and the controller sees it.
void special_tally()
{
    // The body runs once per counter instance. kill_seen is set inside it, so with no counter
    // present neither value changes.
    with_object(ObjectId::objPlayerGunDiscarder, [](GMLInstance* counter) {
        set(counter, VariableId::special_count, get(counter, VariableId::special_count) + 1.0);
        gml::value_set_real(variable_of(ToIndex(ObjectId::objGameController), VariableId::kill_seen), 1.0);
    });
}

bool is_room(RoomId room) { return current_room() == ToIndex(room); }

// Also serves as the fallback for kill_class values that have no branch of their own.
void outcome_class0(GMLInstance* victim, GMLInstance* other, double object)
{
    play_sound(kHitSound);
    play_sound(kThudSound);
    shake(8.0);
    // Rolled before the other conditions are looked at, so a random number is used up whether or
    // not a rare body is allowed.
    const bool rare = rare_roll();
    // A nonzero special_kind, or either of these two rooms, leads to the ordinary corpse even when
    // the roll succeeds.
    if (rare && get(victim, VariableId::special_kind) == 0.0 && !is_room(RoomId::room_2) && !is_room(RoomId::room_8))
        rare_body(victim, other, true);
    else corpse(victim, other, object, {corpse_sprite_class0, CorpseExtra::Spatter});
    award_kill(victim, Drop::Weapon, Particles::Spray);
    special_tally();
}

// Differs from class 0 in its second sound and its sprite lookup, and has no rare body.
void outcome_class1(GMLInstance* victim, GMLInstance* other, double object)
{
    play_sound(kHitSound);
    play_slash();
    shake(8.0);
    corpse(victim, other, object, {corpse_sprite_class1, CorpseExtra::Spatter});
    award_kill(victim, Drop::Weapon, Particles::Spray);
    special_tally();
}

// A piece of a cut body: its direction from the player's, its speed, frame,
// whether it starts the spatter alarm and its y scale (0: unchanged).
struct CutPiece {
    // Used only when spread is false; a spread piece takes a random angle instead.
    double turn;
    bool spread;
    double speed;
    // Upper bound of a random addition: speed 3 with spread 1 gives 3 to 4.
    double speedSpread;
    // Added to the caller's frameBase, so one piece can serve several frame pairs.
    double frame;
    bool spatter;
    double yscale;
};

void cut_piece(GMLInstance* victim, GMLInstance* other, double object, const CutPiece& piece, double frameBase)
{
    const double pdir = from_player(victim);
    // With the player's direction at 90, a spread piece leaves between 85 and 95, while a turn of
    // 45 gives exactly 135.
    const double direction = piece.spread ? pdir - 5.0 + gml::random_real(10.0) : pdir + piece.turn;
    GMLInstance* body = fling_body(victim, ObjectId::objTumblingBody, direction);
    if (body == nullptr) return;
    set(body, Builtin::speed, piece.speed + gml::random_real(piece.speedSpread));
    props::set_friction(body, kBodyFriction);
    store_sprite(body, cut_piece_sprite(victim, other, object));
    set(body, Builtin::image_index, frameBase + piece.frame);
    if (piece.spatter) props::set_alarm(body, 0, 6.0);
    set(body, Builtin::image_angle, get(body, Builtin::direction));
    if (piece.yscale != 0.0) set(body, Builtin::image_yscale, piece.yscale);
}

// The first half leaves at 3 to 4 and the second at 1 to 2 in nearly the same direction, so the
// halves draw apart as they fly.
constexpr CutPiece kFirstHalf = {0, true, 3, 1, 0, true, 0};
constexpr CutPiece kSecondHalf = {0, true, 1, 1, 1, true, 0};

// Cut variants 1 to 5, their pieces in the order made (a second piece of
// speed 0 is none).
struct CutVariant {
    CutPiece first;
    CutPiece second;
};
// Indexed by variant minus 1, so the order of rows matters. Variants 3 and 4 share their first
// piece and mirror the second: frame 5 turned by 45, or frame 6 turned by -45.
constexpr CutVariant kCutVariants[] = {
    {kFirstHalf, kSecondHalf},
    {{0, true, 3, 1, 2, true, 0}, {0, true, 1, 1, 3, true, 0}},
    {{0, false, 2, 1, 4, true, 1}, {45, false, 3, 1, 5, false, 1}},
    {{0, false, 2, 1, 4, true, 1}, {-45, false, 3, 1, 6, false, 1}},
    {{0, false, 2, 2, 7, true, 0}, {}},
};

// Handles variant 0, where the body stays in one piece.
void cut_variant_whole(GMLInstance* victim, GMLInstance* other, double object)
{
    shake(8.0);
    const bool rare = rare_roll();
    const int32_t parent = parent_of(get(victim, Builtin::object_index));
    GMLInstance* player = first_player();
    // The rare body needs all four: the roll, one of two factions, the player's sprite 1736 and a
    // zero special_kind. Unlike class 0, it is made without a fragment.
    if (rare && (parent == ToIndex(ObjectId::objEnemyGangParent) || parent == ToIndex(ObjectId::objEnemyMafiaParent)) &&
        is_bound_sprite(get(player, Builtin::sprite_index), 1736) && get(victim, VariableId::special_kind) == 0.0)
        rare_body(victim, other, false);
    else corpse(victim, other, object, {corpse_sprite_class2, CorpseExtra::Spatter});
}

void shedding_body(GMLInstance* victim, double object)
{
    const double id = create(get(victim, Builtin::x), get(victim, Builtin::y), ObjectId::objKickableShedding);
    set_direction(id, gml::random_real(360.0));
    set_speed(id, 1.0 + gml::random_real(2.0));
    GMLInstance* shed = instance_of(id);
    const int32_t parent = parent_of(object);
    // Victims of other factions leave the shed object with its own sprite.
    for (ObjectId faction : {ObjectId::objEnemyCartelParent, ObjectId::objEnemyTrooperParent})
        if (parent == ToIndex(faction) && shed != nullptr)
            set(shed, Builtin::sprite_index, as_number(bound_sprite_of(static_cast<int32_t>(choose(2322, 2323)))));
}

void outcome_class2(GMLInstance* victim, GMLInstance* other, double object)
{
    // a and b are each a whole number from 1 to 5, and the final pick is 0, a or b with equal
    // chance. The whole body thus comes up one time in three, and each cut variant two times in
    // fifteen.
    const double a = 1.0 + gml::floor_real(gml::random_real(5.0));
    const double b = 1.0 + gml::floor_real(gml::random_real(5.0));
    Value zero(0.0), first(a), second(b), picked;
    gml::choose_3(picked.out(), zero, first, second);
    set(victim, VariableId::cut_variant, picked.Number());
    // For this faction the pick above is replaced by 0 or 2, which then serves as the base frame:
    // 2 shows frames 2 and 3 for the two halves. It returns early, with no weapon drop and no
    // shake.
    if (parent_of(object) == ToIndex(ObjectId::objEnemyCommonKindParent)) {
        play_sound(kHitSound);
        play_slash();
        set(victim, VariableId::cut_variant, choose(0.0, 2.0));
        const double frame = get(victim, VariableId::cut_variant);
        cut_piece(victim, other, object, kFirstHalf, frame);
        cut_piece(victim, other, object, kSecondHalf, frame);
        award_kill(victim, Drop::None, Particles::Spray);
        return;
    }
    play_sound(kHitSound);
    play_slash();
    const double variant = get(victim, VariableId::cut_variant);
    // Guards the table index; a value outside 1 to 5 falls to the whole body.
    if (variant >= 1.0 && variant <= 5.0) {
        const CutVariant& cut = kCutVariants[static_cast<int>(variant) - 1];
        if (variant == 5.0) shake(8.0);
        cut_piece(victim, other, object, cut.first, 0.0);
        // Only variant 5 has an empty second piece, and it sheds a separate object below instead.
        if (cut.second.speed != 0.0) cut_piece(victim, other, object, cut.second, 0.0);
        if (variant == 5.0) shedding_body(victim, object);
    } else {
        cut_variant_whole(victim, other, object);
    }
    award_kill(victim, Drop::Weapon, Particles::Spray);
}

// Knocks the victim down rather than crediting a kill: the weapon is dropped directly and
// award_kill is not called.
void outcome_class4(GMLInstance* victim, double object)
{
    // Leaves before any sound, shake, body or drop; the flag on the victim is the only change.
    if (parent_of(object) == ToIndex(ObjectId::objEnemyCommonKindParent)) {
        set(victim, VariableId::alert_exempt, 1.0);
        return;
    }
    play_sound(kThudSound);
    shake(4.0);
    GMLInstance* body = fling_body(victim, ObjectId::objEnemyDowned, from_player(victim));
    if (body != nullptr) {
        set(body, Builtin::speed, 2.0 + gml::random_real(2.0));
        props::set_friction(body, kBodyFriction);
        // The angle set next is the flight direction turned by 180, so a body flung toward 0 is
        // drawn at -180, pointing back the way it came.
        store_sprite(body, downed_body_sprite(victim));
        set(body, Builtin::image_angle, get(body, Builtin::direction) - 180.0);
        set(body, VariableId::origin_x, get(body, Builtin::x));
        set(body, VariableId::origin_y, get(body, Builtin::y));
    }
    if (exists(ObjectId::objCreditsRoll)) {
        const double id = create(get(victim, Builtin::x), get(victim, Builtin::y), ObjectId::objBodyOneShotEffect);
        set(victim, VariableId::downed_companion, id);
        set_direction(id, get(body, Builtin::direction));
        set_image_angle(id, get(body, Builtin::image_angle));
        set_speed(id, get(body, Builtin::speed) / 2.0);
        props::set_friction(instance_of(id), kBodyFriction);
    }
    GMLInstance* player = first_player();
    // Changing the sprite to 1413 also closes this block: a second victim gets no shards until the
    // player shows 1414 again.
    if (is_bound_sprite(get(player, Builtin::sprite_index), 1414)) {
        set(player, Builtin::sprite_index, as_number(bound_sprite_of(1413)));
        play_sound(ToIndex(SoundId::sound_70));
        const double vx = get(victim, Builtin::x), vy = get(victim, Builtin::y);
        for (int i = 0; i < 12; ++i) {
            const double y = vy - 4.0 + gml::random_real(8.0);
            const double x = vx - 4.0 + gml::random_real(8.0);
            const double id = create(x, y, ObjectId::objShard);
            if (GMLInstance* shard = instance_of(id))
                set(shard, Builtin::sprite_index, as_number(bound_sprite_of(1475)));
            // Aims from the victim's centre through the shard's jittered position, so the shards
            // fly outward. A shard 4 pixels to the right of the centre flies at 0.
            set_direction(id, gml::point_direction(vx, vy, x, y));
            set_speed(id, 1.0 + gml::random_real(4.0));
        }
    }
    enemy_drop_weapon(victim);
}

// A burst of rays and specks around one player instance.
void burst_around(GMLInstance* player)
{
    // The mark lies 12 pixels ahead of the player: facing 0 adds 12 to x and leaves y alone. Both
    // coordinates are written before the burst is called on the same player.
    const double facing = get(player, VariableId::face_direction);
    set(player, VariableId::burst_x, get(player, Builtin::x) + gml::lengthdir_x(12.0, facing));
    set(player, VariableId::burst_y, get(player, Builtin::y) + gml::lengthdir_y(12.0, facing));
    ring_burst_at_mark(player);
}

void outcome_class5(GMLInstance* victim, GMLInstance* other, double object)
{
    play_sound(ToIndex(SoundId::sound_76));
    play_sound(kHitSound);
    shake(4.0);
    corpse(victim, other, object, {corpse_sprite_class5, CorpseExtra::SlowDeath});
    // The weapon is dropped here, so award_kill below is asked for no drop.
    enemy_drop_weapon(victim);
    // Runs for each player instance, not just the first.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) { burst_around(player); });
    award_kill(victim, Drop::None, Particles::None);
}

Outcome outcome_class6(GMLInstance* victim, GMLInstance* other, double object)
{
    // Tested before any effect, so a victim that lives through this gets no sound, shake, corpse
    // or award.
    if (parent_of(object) == ToIndex(ObjectId::objEnemyWeaponGrabberParent)) return Outcome::VictimLives;
    play(SoundId::sndImpact);
    play(SoundId::sound_103);
    shake(4.0);
    corpse(victim, other, object, {corpse_sprite_class6, CorpseExtra::Twitch});
    award_kill(victim, Drop::Weapon, Particles::None);
    return Outcome::VictimDies;
}

void outcome_class7(GMLInstance* victim, GMLInstance* other, double object)
{
    play_slash();
    shake(3.0);
    corpse(victim, other, object, {corpse_sprite_class7, CorpseExtra::Spin});
    // The first player is put into sprite 3606 with its animation stopped, so the frame holds
    // until other code moves it.
    GMLInstance* player = first_player();
    set(player, Builtin::sprite_index, as_number(bound_sprite_of(3606)));
    set(player, Builtin::image_speed, 0.0);
    award_kill(victim, Drop::Weapon, Particles::None);
}

}  // namespace

namespace qwv2::player {

// kill_class must be set on the victim before the call. Exactly one outcome runs, and values such
// as 0 or 3 reach the last branch.
Outcome run_kill_outcome(GMLInstance* victim, GMLInstance* other, double object)
{
    const double attackClass = get(victim, VariableId::kill_class);
    if (attackClass == 1.0) {
        outcome_class1(victim, other, object);
    } else if (attackClass == 2.0) {
        outcome_class2(victim, other, object);
    } else if (attackClass == 4.0) {
        outcome_class4(victim, object);
    } else if (attackClass == 5.0) {
        outcome_class5(victim, other, object);
    } else if (attackClass == 6.0) {
        return outcome_class6(victim, other, object);
    } else if (attackClass == 7.0) {
        outcome_class7(victim, other, object);
    } else {
        outcome_class0(victim, other, object);
    }
    // Reached by every class but 6, including a class 4 hit that returned early after only setting
    // its flag.
    return Outcome::VictimDies;
}

}  // namespace qwv2::player
