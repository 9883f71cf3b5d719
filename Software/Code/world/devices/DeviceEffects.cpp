/*
 * Helpers shared by breakable devices, in two groups. The two player tests answer whether a strike
 * lands on a device, returning the player or null, and share one reach test. The effect makers
 * create fragments around the device and write each new id to its `spawned` variable, and the two
 * throwers also leave their loop count in `i`.
 */
#include "Software/Code/world/devices/DeviceEffects.h"

#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::devices {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kEffectsReach = 12.0;
// The rounded draw hits 2 for values from 1.5 to 2.5 out of 3, a third of the range. The end
// values 0 and 3 get only half such a share, so a hit value of 3 would come one time in six.
constexpr double kEffectsFlashChance = 3.0;
constexpr double kEffectsFlashHit = 2.0;
// Here the hit value 1 takes the draws from 0.5 to 1.5 out of 2, an even chance.
constexpr double kEffectsStreakChance = 2.0;
constexpr double kEffectsStreakHit = 1.0;
constexpr double kEffectsChipFrames = 12.0;
constexpr double kEffectsFanWidth = 90.0;

// Moves the device 12 px back against the player's aim instead of the player forward, which gives
// the same overlap without touching the player. With an aim of 0 the device is tested at x - 12.
bool effects_reaches(GMLInstance* device, GMLInstance* player)
{
    const double facing = get(player, VariableId::aim_direction);
    return place_meeting_at(device, get(device, Builtin::x) - gml::lengthdir_x(kEffectsReach, facing),
                            get(device, Builtin::y) - gml::lengthdir_y(kEffectsReach, facing),
                            ObjectId::objPlayerParent);
}

}  // namespace

// A sprite whose kind is 0 or less is no strike, so a player merely standing against the device
// gives null.
GMLInstance* striking_player(GMLInstance* device)
{
    if (!::player_exists()) return nullptr;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr || !(sprite_kind_of(get(player, Builtin::sprite_index)) > 0.0)) return nullptr;
    return effects_reaches(device, player) ? player : nullptr;
}

GMLInstance* player_in_sprite_facing(GMLInstance* device, double sprite)
{
    if (!::player_exists()) return nullptr;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr || get(player, Builtin::sprite_index) != sprite) return nullptr;
    return effects_reaches(device, player) ? player : nullptr;
}

bool spark_step(GMLInstance* device, double half_spread)
{
    const double left = get(device, VariableId::spark_timer);
    // A timer of 5 gives five calls that return true, and the sixth returns false and leaves it
    // alone.
    if (!(left > 0.0)) return false;
    set(device, VariableId::spark_timer, left - 1.0);
    const double x = get(device, Builtin::x);
    const double y = get(device, Builtin::y);
    if (gml::round_real(gml::random_real(kEffectsFlashChance)) == kEffectsFlashHit) {
        const double id = create(x, y, ObjectId::objSparkFlash);
        set(device, VariableId::spawned, id);
        set_direction(id, gml::random_real(360.0));
        set_speed(id, gml::random_real(1.0));
    }
    if (gml::round_real(gml::random_real(kEffectsStreakChance)) == kEffectsStreakHit) {
        // The y draw comes before the x draw; swapping them would change which random number each
        // axis gets.
        const double dy = gml::random_real(half_spread * 2.0);
        const double dx = gml::random_real(half_spread * 2.0);
        // With a half_spread of 10 the offsets run from 0 to 20, so the streak starts between 10
        // px left and 10 px right of the origin, and likewise up and down.
        const double id = create(x - half_spread + dx, y - half_spread + dy, ObjectId::objBlueSparkStreak);
        set(device, VariableId::spawned, id);
        if (GMLInstance* streak = instance_of(id)) {
            set(streak, Builtin::direction,
                gml::point_direction(x, y, get(streak, Builtin::x), get(streak, Builtin::y)));
            set(streak, Builtin::speed, 3.0 + gml::random_real(2.0));
            set(streak, Builtin::image_angle, get(streak, Builtin::direction));
        }
    }
    return true;
}

void throw_chip_row(GMLInstance* device, std::span<const ChipRow> rows, int count)
{
    const double angle = get(device, Builtin::image_angle);
    const double x = get(device, Builtin::x);
    const double y = get(device, Builtin::y);
    for (const ChipRow& row : rows) {
        // An exact comparison: 90 matches its row, while 89.9 or 450 matches none and leaves even
        // `i` untouched.
        if (angle != row.angle) continue;
        set(device, VariableId::i, 0.0);
        for (int k = 0; k < count; ++k) {
            // For a row starting at (-21, -8) with step (1, 0) and 42 chips, chip 0 is at x - 21
            // and chip 41 at x + 20, on the same y.
            const double id =
                create(x + row.startX + k * row.stepX, y + row.startY + k * row.stepY, ObjectId::objSpinningFragment);
            set(device, VariableId::spawned, id);
            if (GMLInstance* chip = instance_of(id)) {
                set(chip, Builtin::direction,
                    gml::point_direction(x + row.originX, y + row.originY, get(chip, Builtin::x),
                                         get(chip, Builtin::y)));
                set(chip, Builtin::speed, 2.0 + gml::random_real(2.0));
                set(chip, Builtin::image_index, gml::floor_real(gml::random_real(kEffectsChipFrames)));
            }
            set(device, VariableId::i, k + 1.0);
        }
        // Only the first row with this angle is used.
        return;
    }
}

void throw_shard_fan(GMLInstance* device, int count, double radius)
{
    const double x = get(device, Builtin::x);
    const double y = get(device, Builtin::y);
    const double facing = get(device, Builtin::image_angle);
    set(device, VariableId::i, 0.0);
    for (int k = 0; k < count; ++k) {
        // Nine shards stand 10 degrees apart from facing - 45 to facing + 35; the last stays one
        // step short of + 45. The division is inside the loop, so a count of 0 makes nothing and
        // never divides.
        const double a = facing - 45.0 + k * (kEffectsFanWidth / count);
        const double id = create(x + gml::lengthdir_x(radius, a), y + gml::lengthdir_y(radius, a), ObjectId::objShard);
        set(device, VariableId::spawned, id);
        set_direction(id, a);
        set_speed(id, 1.0 + gml::random_real(3.0));
        set(device, VariableId::i, k + 1.0);
    }
}

}  // namespace qwv2::devices
