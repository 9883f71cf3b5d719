// The bodies a kill leaves, on the demo content in this process with the
// game's own handlers: with the walls solid, as an enemy's end step leaves
// them for the steps that follow, each kind of body (a killed character's,
// the overlaid and variant ones, an enemy's corpse in a light and in a
// far-sliding death sprite, a tumbling cut piece) thrown hard at the demo
// level's wall stops where it meets it and lies on its own side; a body that
// slides on open floor runs out of speed by its friction alone; the body
// every playable character leaves when an enemy's bullet or touch kills it
// is seen and stops at the wall too; and an
// enemy's corpse is no weapon: it is none of the weapons lying about, which
// would bounce it off the walls and let it hurt the enemies it slides into.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Software/Code/DemoLevel.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/characters/enemy_scripts/TouchDeathBodies.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_bodies_at_walls_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using script::Builtin;

constexpr int32_t kEnemiesRoom = 179;
// The upper room's open floor, and the wall row below it (16 pixels thick)
// that parts it from the corridor.
constexpr double kStartX = 80;
constexpr double kStartY = 180;
constexpr double kWallTop = 224;
constexpr double kWallBottom = 240;
constexpr double kFloorY = 200;
constexpr double kDown = 270;
constexpr double kRight = 0;
// Thrown at 5 pixels a step with friction 0.1: about 125 pixels of slide, far
// past the wall row and the corridor below it when nothing stops it.
constexpr double kSpeed = 5;
constexpr double kFriction = 0.1;
constexpr int32_t kSteps = 120;

struct Body {
    ObjectId object;
    double sprite;
    const char* what;
};
constexpr Body kBodies[] = {
    {ObjectId::objDeadBody, 18, "a killed character's body"},
    {ObjectId::objDeadBodyWithOverlay, 1772, "the body with the overlay"},
    {ObjectId::objDeadBodyWithFixedOverlay, 1772, "the body with the fixed overlay"},
    {ObjectId::objDeadBodyVariant, 3711, "the variant body"},
    {ObjectId::objEnemyCorpse, 1462, "the mafia's light corpse"},
    {ObjectId::objEnemyCorpse, 2741, "a corpse in a far-sliding death sprite"},
    {ObjectId::objTumblingBody, 1462, "a tumbling cut piece"},
};

class DemoBodiesAtWalls : public demolevel::DemoRoomTest<kEnemiesRoom> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoRoomTest::SetUp());
        // No one steps who would switch the walls back to passable: the
        // enemies, the knocked-down one and the character taken away, the
        // walls made solid.
        demolevel::take_away_enemies();
        script::with_object(ObjectId::objEnemyDowned, [](gml::GMLInstance* downed) { gml::instance_destroy(downed); });
        gml::instance_destroy(player_);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        player_ = nullptr;
        walls_make_solid();
    }
    // A body of the kind thrown from the start point along the direction,
    // dressed as its creators dress it: sprite, facing along the throw,
    // speed and friction.
    static gml::GMLInstance* Throw(const Body& body, double y, double direction)
    {
        gml::GMLInstance* made = script::instance_of(script::create(kStartX, y, body.object));
        if (made == nullptr) return nullptr;
        script::set(made, Builtin::sprite_index, body.sprite);
        script::set(made, Builtin::image_index, 0);
        script::set(made, Builtin::direction, direction);
        script::set(made, Builtin::image_angle, direction);
        script::set(made, Builtin::speed, kSpeed);
        qwv2::enemy_writes::set_friction(made, kFriction);
        return made;
    }
};

TEST_F(DemoBodiesAtWalls, EveryBodyThrownAtTheWallStopsOnItsOwnSide)
{
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.what);
        gml::GMLInstance* thrown = Throw(body, kStartY, kDown);
        ASSERT_NE(thrown, nullptr);
        Tick(kSteps);
        EXPECT_EQ(script::get(thrown, Builtin::speed), 0) << "it came to rest";
        EXPECT_GT(Y(thrown), kStartY + 10) << "it slid toward the wall";
        EXPECT_LT(Y(thrown), kWallBottom) << "it stopped at the wall, not in the corridor beyond";
        // Facing down, the body reaches half its length below its middle.
        EXPECT_GT(Y(thrown) + script::get(thrown, Builtin::sprite_width) / 2, kWallTop)
            << "where it met the wall, not short of it";
        EXPECT_EQ(X(thrown), kStartX) << "straight down";
        gml::instance_destroy(thrown);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(DemoBodiesAtWalls, OnOpenFloorABodySlidesUntilItsFrictionStopsIt)
{
    // Along the upper room, with 300 pixels of floor before its middle wall.
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.what);
        gml::GMLInstance* thrown = Throw(body, kFloorY, kRight);
        ASSERT_NE(thrown, nullptr);
        Tick(kSteps);
        EXPECT_EQ(script::get(thrown, Builtin::speed), 0);
        EXPECT_NEAR(X(thrown), kStartX + kSpeed * kSpeed / (2 * kFriction), kSpeed) << "the whole slide";
        EXPECT_EQ(Y(thrown), kFloorY);
        gml::instance_destroy(thrown);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// The bodies a bullet leaves of the playable characters, light and heavy,
// and of the kill-count and loadout characters' later and armed forms.
constexpr double kShotBodies[] = {1598, 2102, 2101, 2425, 2424, 3617, 3616, 3712, 3710, 2382, 2381, 1799, 1798, 295,
                                  349,  331,  330,  1822, 1744, 1745, 1160, 1168, 1256, 1255, 1426, 2563, 2562, 2590};

TEST_F(DemoBodiesAtWalls, EveryPlayableCharactersBodyIsSeenAndStopsAtTheWall)
{
    std::vector<double> sprites(std::begin(kShotBodies), std::end(kShotBodies));
    for (const qwv2::deaths::TouchDeathRow& row : qwv2::deaths::touch_death_rows())
        for (double sprite : row.body)
            if (sprite != qwv2::deaths::kOwnSprite) sprites.push_back(sprite);
    for (double sprite : sprites) {
        SCOPED_TRACE("death sprite " + std::to_string(static_cast<int>(sprite)));
        gml::GMLInstance* thrown =
            Throw({ObjectId::objDeadBody, sprite, "a playable character's body"}, kStartY, kDown);
        ASSERT_NE(thrown, nullptr);
        EXPECT_GT(script::get(thrown, Builtin::sprite_width), 0) << "it has a picture and a mask";
        Tick(kSteps);
        EXPECT_EQ(script::get(thrown, Builtin::speed), 0) << "it came to rest";
        EXPECT_LT(Y(thrown), kWallBottom) << "it stopped at the wall, not in the corridor beyond";
        gml::instance_destroy(thrown);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(DemoBodiesAtWalls, ACorpseIsNoWeaponLyingAbout)
{
    gml::GMLInstance* corpse = Throw(kBodies[4] /* the mafia's light corpse */, kFloorY, kRight);
    ASSERT_NE(corpse, nullptr);
    for (gml::GMLInstance* weapon : Instances(ObjectId::objWeaponParent)) EXPECT_NE(weapon, corpse);
}

}  // namespace demo_bodies_at_walls_test
