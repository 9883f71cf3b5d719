// The enemy kinds' draw layers: legs under a moving body, the shadow one
// pixel down and right, the body mirrored by the swing side (the legs never),
// the culling at the grown camera rectangle's edges, the body's turn to the
// walking direction of a calm enemy, and the routines' variants.
#include <cstdint>
#include <string>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/enemies/EnemyDrawing.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace {

using namespace enemies_test;
using qwv2::enemies::DrawLayers;
using qwv2::props::SpriteDraw;

class EnemyDrawing : public EnemyWorld {
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        Camera(0, 0, 320, 240);
    }
    // An enemy at (x, y) facing 90, its body at `facing` 30, in sprite 201
    // at frame 3, unit scale.
    static GMLInstance* Enemy(ObjectId kind, double x = 100, double y = 100)
    {
        GMLInstance* enemy = Put(kind, x, y);
        Set(enemy, Builtin::sprite_index, 201);
        Set(enemy, Builtin::image_index, 3);
        Set(enemy, Builtin::speed, 0);
        Set(enemy, Builtin::direction, 90);
        Set(enemy, VariableId::facing, 30);
        Set(enemy, VariableId::swing_side, 1);
        return enemy;
    }
    // "L" legs, "S" shadow, "B" body, by sprite and colour.
    static std::string Kinds(const DrawLayers& layers, double legs)
    {
        std::string kinds;
        for (size_t i = 0; i < layers.count; ++i)
            kinds += layers.layer[i].colour == 0 ? 'S' : layers.layer[i].sprite == legs ? 'L' : 'B';
        return kinds;
    }
};

TEST_F(EnemyDrawing, AMovingEnemyDrawsLegsThenShadowThenBody)
{
    GMLInstance* enemy = Enemy(ObjectId::objGangMeleeRandom);
    Set(enemy, Builtin::speed, 2);
    Set(enemy, Builtin::image_index, 7.6);
    const DrawLayers layers = qwv2::enemies::enemy_draw_layers(enemy);
    ASSERT_EQ(Kinds(layers, 299), "LSB");
    const SpriteDraw& legs = layers.layer[0];
    EXPECT_DOUBLE_EQ(legs.frame, 15.2) << "twice the body's frame";
    EXPECT_EQ(legs.angle, 90);
    EXPECT_EQ(legs.alpha, 1);
    const SpriteDraw& shadow = layers.layer[1];
    const SpriteDraw& body = layers.layer[2];
    EXPECT_EQ(shadow.x, 101);
    EXPECT_EQ(shadow.y, 101);
    EXPECT_EQ(shadow.alpha, 0.5);
    EXPECT_EQ(body.x, 100);
    EXPECT_EQ(body.sprite, 201);
    EXPECT_DOUBLE_EQ(body.frame, 7.6);
    EXPECT_EQ(body.angle, 90) << "the standard body follows the direction";
}

TEST_F(EnemyDrawing, TheSwingSideMirrorsTheBodyAndItsShadowButNeverTheLegs)
{
    struct Case {
        ObjectId kind;
        double legs, bodyScale;
        std::string layers;
    } cases[] = {
        {ObjectId::objGangMeleeRandom, 299, -1, "LSB"},      {ObjectId::objGangGunRandom, 299, -1, "LSB"},
        {ObjectId::objBulletproofMelee, 2296, -1, "LSB"},    {ObjectId::objPoliceFat, 1119, 1, "LSB"},
        {ObjectId::objDoorRunner, 233, 0.5, "LSB"},          {ObjectId::objStationaryGunner, -1, 0.5, "SB"},
        {ObjectId::objBulletproofChaser, 3600, 0.5, "SLSB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.kind));
        GMLInstance* enemy = Enemy(c.kind);
        Set(enemy, Builtin::speed, 1);
        Set(enemy, VariableId::swing_side, -1);
        Set(enemy, Builtin::image_yscale, 0.5);
        const DrawLayers layers = qwv2::enemies::enemy_draw_layers(enemy);
        ASSERT_EQ(Kinds(layers, c.legs), c.layers);
        for (size_t i = 0; i < layers.count; ++i) {
            const bool legs = layers.layer[i].sprite == c.legs;
            EXPECT_EQ(layers.layer[i].yscale, legs ? 0.5 : c.bodyScale) << i;
        }
        gml::instance_destroy(enemy);
    }
}

TEST_F(EnemyDrawing, TheCulledRoutinesDrawNothingOnOrBeyondTheGrownCameraEdges)
{
    // Camera (0, 0) 320 x 240, sprites 16 x 16: edges at -26, 346, -26, 266.
    struct Case {
        double x, y;
        bool drawn;
    } cases[] = {
        {-26, 100, false}, {-25.5, 100, true}, {346, 100, false}, {345.5, 100, true},
        {100, -26, false}, {100, -25.5, true}, {100, 266, false}, {100, 265.5, true},
    };
    for (ObjectId kind : {ObjectId::objGangGunRandom, ObjectId::objBulletproofStatic, ObjectId::objFatOnPath}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << ToIndex(kind) << " at (" << c.x << ", " << c.y << ")");
            GMLInstance* enemy = Enemy(kind, c.x, c.y);
            Set(enemy, Builtin::speed, 1);
            EXPECT_EQ(qwv2::enemies::enemy_draw_layers(enemy).count, c.drawn ? 3u : 0u);
            EXPECT_EQ(Get(enemy, VariableId::facing), c.drawn && kind != ObjectId::objBulletproofStatic ? 90 : 30)
                << "an enemy off camera keeps its body's facing";
            gml::instance_destroy(enemy);
        }
    }
    GMLInstance* standard = Enemy(ObjectId::objGangMeleeRandom, -500, -500);
    EXPECT_EQ(qwv2::enemies::enemy_draw_layers(standard).count, 2u) << "the standard routine draws anywhere";
}

TEST_F(EnemyDrawing, ACalmWalkerTurnsItsBodyAtOnceAndAnAlertedOneKeepsItsAim)
{
    struct Case {
        const char* name;
        double alert, speed;
        double facing;
        std::string layers;
    } cases[] = {
        {"calm and walking", 0, 1, 90, "LSB"},    {"calm and standing", 0, 0, 30, "SB"},
        {"alerted and walking", 1, 1, 30, "LSB"}, {"seen through a blocker", 2, 1, 30, "LSB"},
        {"searching, no path", 3, 1, 30, "LSB"},  {"walking backwards counts as standing", 0, -1, 30, "SB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Enemy(ObjectId::objTrooperGunRandom);
        Set(enemy, VariableId::alert_state, c.alert);
        Set(enemy, Builtin::speed, c.speed);
        const DrawLayers layers = qwv2::enemies::enemy_draw_layers(enemy);
        EXPECT_EQ(Kinds(layers, 1119), c.layers);
        EXPECT_EQ(Get(enemy, VariableId::facing), c.facing);
        EXPECT_EQ(layers.layer[layers.count - 1].angle, c.facing) << "the body turns to facing";
        EXPECT_TRUE(layers.count < 3 || layers.layer[0].angle == 90) << "the legs follow the direction";
        gml::instance_destroy(enemy);
    }
}

TEST_F(EnemyDrawing, TheVariantsDrawTheirOwnLegsAndTurns)
{
    // A blocking bulletproof enemy shows no legs even while it moves.
    for (double sprite : {3286.0, 3288.0, 3287.0}) {
        GMLInstance* enemy = Enemy(ObjectId::objBulletproofMelee);
        Set(enemy, Builtin::sprite_index, sprite);
        Set(enemy, Builtin::speed, 1);
        EXPECT_EQ(qwv2::enemies::enemy_draw_layers(enemy).count, sprite == 3287.0 ? 3u : 2u) << sprite;
        gml::instance_destroy(enemy);
    }
    // The unarmed brawler's legs run at the body's frame, not twice it.
    GMLInstance* brawler = Enemy(ObjectId::objUnarmedBrawler);
    Set(brawler, Builtin::speed, 1);
    EXPECT_EQ(qwv2::enemies::enemy_draw_layers(brawler).layer[0].frame, 3);
    // The trooper gunner searching without a path turns its body even off
    // camera, where it draws nothing.
    GMLInstance* fat = Enemy(ObjectId::objTrooperFat, 900, 900);
    Set(fat, VariableId::alert_state, 3);
    EXPECT_EQ(qwv2::enemies::enemy_draw_layers(fat).count, 0u);
    EXPECT_EQ(Get(fat, VariableId::facing), 90);
    // The door runner shows legs only while it moves, whatever its path.
    GMLInstance* runner = Enemy(ObjectId::objDoorRunner);
    Set(runner, Builtin::path_speed, 3);
    EXPECT_EQ(qwv2::enemies::enemy_draw_layers(runner).count, 2u);
    // The bulletproof chaser's legs run at their own frame, shadowed, at
    // the body's alpha.
    GMLInstance* chaser = Enemy(ObjectId::objBulletproofChaser);
    Set(chaser, VariableId::legs_frame, 5.5);
    qwv2::props::set_image_alpha(chaser, 0.75);
    const DrawLayers layers = qwv2::enemies::enemy_draw_layers(chaser);
    ASSERT_EQ(layers.count, 4u);
    EXPECT_EQ(layers.layer[0].frame, 5.5);
    EXPECT_EQ(layers.layer[0].alpha, 0.5);
    EXPECT_EQ(layers.layer[0].x, 101);
    EXPECT_EQ(layers.layer[1].alpha, 0.75);
}

}  // namespace
