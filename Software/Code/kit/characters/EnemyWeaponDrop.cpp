#include "Software/Code/kit/characters/EnemyWeaponDrop.h"

#include <algorithm>

#include "Software/Code/base/InstanceWrites.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kNoDrop = -1234;
constexpr double kDropSpeed = 2.5;
constexpr double kDropFriction = 0.25;
constexpr int32_t kPieceSprite = 2444;
constexpr double kCollectibleSprite = 1927;
constexpr double kCollectibleDx = 2, kCollectibleDy = 8;

enum class Extra { None, NoRounds, RandomGun, AngledEffect, PieceSprite };

struct DropRow {
    int32_t sprites[3];
    ObjectId object;
    Extra extra = Extra::None;
};

// Rows keyed by up to three sprites (0 ends a key); no sprite is in two rows.
using enum ObjectId;
constexpr DropRow kDrops[] = {
    {{40}, objMeleeWeaponA},
    {{27}, objMeleeWeaponA},
    {{201, 4001}, objGunFifteenRounds},
    {{208, 4008}, objGunThirtyRoundsA},
    {{206, 4007}, objGunSixRoundsA},
    {{202, 4003}, objMeleeWeaponA},
    {{204, 4005}, objMeleeWeaponD},
    {{205, 4006}, objMeleeWeaponE},
    {{203, 4004}, objMeleeWeaponC},
    {{192}, objGunFifteenRounds},
    {{198}, objGunThirtyRoundsA},
    {{199}, objGunSixRoundsA},
    {{193}, objMeleeWeaponA},
    {{196, 211}, objMeleeWeaponD, Extra::NoRounds},
    {{197, 195}, objMeleeWeaponE, Extra::NoRounds},
    {{194}, objMeleeWeaponC},
    {{210}, objGunSixRoundsA, Extra::RandomGun},
    {{1117, 4019}, objGunThirtyRoundsB},
    {{1120}, objGunThirtyRoundsB},
    {{1118, 4020}, objMeleeWeaponF},
    {{1121}, objMeleeWeaponF},
    {{1163}, objMeleeWeaponB},
    {{1161}, objGunThirtyRoundsA},
    {{1164}, objMeleeWeaponB},
    {{1162}, objGunThirtyRoundsA},
    {{1179}, objGunThirtyRoundsB, Extra::AngledEffect},
    {{1178}, objGunThirtyRoundsB, Extra::AngledEffect},
    {{2589}, objGunThirtyRoundsB},
    {{70, 4015}, objGunTwentyRoundsA},
    {{68, 4012}, objGunTwoRounds},
    {{69, 4016}, objGunSixRoundsA},
    {{67, 4009}, objMeleeWeaponA},
    {{73, 4014}, objMeleeWeaponB},
    {{74}, objMeleeWeaponE},
    {{66, 4011}, objMeleeWeaponG},
    {{75, 4017}, objGunTwelveRounds},
    {{1500, 4013}, objGunThirtyRoundsB},
    {{1447, 1448}, objGunTwoRounds},
    {{1450}, objGunTwentyRoundsA},
    {{1451}, objGunSixRoundsA},
    {{1445}, objMeleeWeaponA},
    {{1449}, objMeleeWeaponB, Extra::NoRounds},
    {{1452}, objMeleeWeaponE, Extra::NoRounds},
    {{1456}, objGunTwelveRounds},
    {{1521}, objGunTwelveRounds},
    {{1501}, objGunThirtyRoundsB},
    {{3224}, objGunSixRoundsA},
    {{3223}, objGunSixRoundsA},
    {{3217}, objGunThirtyRoundsA},
    {{3221}, objGunThirtyRoundsA},
    {{3232}, objGunThirtyRoundsB},
    {{3231}, objGunThirtyRoundsB},
    {{3219}, objMeleeWeaponG},
    {{3222}, objMeleeWeaponG},
    {{2294, 4021}, objGunTwelveRounds},
    {{2288, 4022}, objGunTwentyRoundsB},
    {{2293, 4027}, objGunSixRoundsA},
    {{2291, 4025}, objGunThirtyTwoRounds},
    {{2289, 4023}, objMeleeWeaponD},
    {{2292, 4026}, objMeleeWeaponE},
    {{2290, 4024}, objMeleeWeaponF},
    {{2305}, objGunTwelveRounds},
    {{2297}, objGunTwentyRoundsB},
    {{3009}, objGunTwentyRoundsB},
    {{2304}, objGunSixRoundsA},
    {{2302}, objGunThirtyTwoRounds},
    {{2300}, objMeleeWeaponB, Extra::NoRounds},
    {{2303, 2324}, objMeleeWeaponE, Extra::NoRounds},
    {{2301}, objMeleeWeaponF},
    {{3285}, objSpinningPiece, Extra::PieceSprite},
    {{1551, 4028}, objGunFifteenRounds},
    {{1558, 4029}, objGunSixRoundsA},
    {{1553, 4030}, objMeleeWeaponH},
    {{1552}, objGunFifteenRounds},
    {{1559}, objGunSixRoundsA},
    {{1560}, objMeleeWeaponH},
    {{2679, 4031}, objGunSixRoundsB},
    {{2680, 4032}, objGunSixRoundsA},
    {{2681, 4033, 3650}, objMeleeWeaponH},
    {{2686}, objGunSixRoundsB},
    {{2687}, objGunSixRoundsA},
    {{2688}, objMeleeWeaponH},
    {{3576, 4035}, objGunSixRoundsB},
    {{3674, 4037}, objGunSixRoundsA},
    {{3575, 4034}, objGunTwentyRoundsC},
    {{3578, 4038}, objMeleeWeaponH},
    {{3577, 4036}, objMeleeWeaponI},
    {{3632, 4039}, objMeleeWeaponJ},
    {{3583}, objGunSixRoundsB},
    {{3675}, objGunSixRoundsA},
    {{3582}, objGunTwentyRoundsC},
    {{3585}, objMeleeWeaponH},
    {{3584}, objMeleeWeaponI},
    {{3631}, objMeleeWeaponJ},
};

// The guns the random-gun row chooses among.
constexpr ObjectId kRandomGuns[] = {objGunSixRoundsA, objGunThirtyRoundsA, objGunFifteenRounds};

const DropRow* drop_row(int32_t sprite)
{
    for (const DropRow& row : kDrops)
        for (int32_t key : row.sprites)
            if (key != 0 && key == sprite) return &row;
    return nullptr;
}

// The rounds the random gun carries, by the gun chosen.
double random_gun_rounds(double gun)
{
    if (gun == ToIndex(objGunSixRoundsA)) return 6;
    if (gun == ToIndex(objGunThirtyRoundsA)) return 30;
    return 20;
}

double remember(GMLInstance* self, double id)
{
    set(self, VariableId::spawned, id);
    return id;
}

}  // namespace

void enemy_drop_weapon(GMLInstance* self)
{
    if (self == nullptr) return;
    set(self, VariableId::spawned, kNoDrop);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double sprite = get(self, Builtin::sprite_index);
    if (const DropRow* row = drop_row(static_cast<int32_t>(sprite)); row != nullptr) {
        double object = ToIndex(row->object);
        switch (row->extra) {
        case Extra::NoRounds:
            set(self, VariableId::ammo, 0.0);
            break;
        case Extra::RandomGun: {
            Value a(ToIndex(kRandomGuns[0])), b(ToIndex(kRandomGuns[1])), c(ToIndex(kRandomGuns[2])), pick;
            gml::choose_3(pick.out(), a, b, c);
            object = pick.Number();
            break;
        }
        case Extra::AngledEffect:
            set_image_angle(remember(self, create(x, y, objAngledDropEffect)), get(self, Builtin::direction));
            break;
        default:
            break;
        }
        const double drop = remember(self, create(x, y, static_cast<int32_t>(object)));
        if (row->extra == Extra::RandomGun) set(self, VariableId::ammo, random_gun_rounds(object));
        if (row->extra == Extra::PieceSprite) {
            if (GMLInstance* piece = instance_of(drop)) set(piece, Builtin::sprite_index, kPieceSprite);
        }
    }
    const double dropped = get(self, VariableId::spawned);
    if (dropped > 0) {
        GMLInstance* weapon = instance_of(dropped);
        set_direction(dropped, gml::random_real(360.0));
        set_speed(dropped, kDropSpeed);
        qwv2::enemy_writes::set_friction(weapon, kDropFriction);
        if (weapon != nullptr) set(weapon, VariableId::ammo, get(self, VariableId::ammo));
    }
    if (sprite == kCollectibleSprite) create(x + kCollectibleDx, y + kCollectibleDy, objClearRoomCollectible);
}

std::vector<EnemyDropMade> enemy_drop_made()
{
    std::vector<EnemyDropMade> made;
    const auto add = [&made](ObjectId object, int32_t sprite) {
        const auto same = [&](const EnemyDropMade& m) { return m.object == object && m.sprite == sprite; };
        if (std::none_of(made.begin(), made.end(), same)) made.push_back({object, sprite});
    };
    for (const DropRow& row : kDrops) {
        add(row.object, row.extra == Extra::PieceSprite ? kPieceSprite : -1);
        if (row.extra == Extra::RandomGun)
            for (ObjectId gun : kRandomGuns) add(gun, -1);
        if (row.extra == Extra::AngledEffect) add(objAngledDropEffect, -1);
    }
    add(objClearRoomCollectible, -1);
    return made;
}

gml::GMLValue* enemy_drop_weapon(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    enemy_drop_weapon(self);
    return gml::value_init_real(result, 0.0);
}

bool enemy_drop_has_row(int32_t sprite) { return drop_row(sprite) != nullptr; }
