// The car blast of the scene rooms: its idle and set-off draws (the fade,
// the flames, the shake), the plate beside it that sets the first car off
// once, and the explosion's 61 drawn frames with the fade's 50.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/scene_effects/CarBlastTrigger.h"
#include "Software/Code/world/scene_effects/SceneCarBlast.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables scene_effects_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;
using qwv2::props::DrawKind;
using qwv2::props::RecordedDraw;

class SceneCarBlast : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::scene_effects_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    static std::vector<RecordedDraw> Drawn(GMLInstance* self)
    {
        qwv2::props::DrawRecording recording;
        scene_car_blast_draw(self, self);
        return recording.Draws();
    }
    static std::vector<RecordedDraw> Of(const std::vector<RecordedDraw>& drawn, SpriteId sprite)
    {
        std::vector<RecordedDraw> found;
        for (const RecordedDraw& d : drawn)
            if (d.kind == DrawKind::Sprite && d.sprite.sprite == ToIndex(sprite)) found.push_back(d);
        return found;
    }
    static double Shake() { return script::global_number(qwv2::catalogue::GlobalSlot::screen_shake); }
    static void SetShake(double shake) { script::set_global(qwv2::catalogue::GlobalSlot::screen_shake, shake); }
};

// Idle: the body, the shadow and the own sprite, the shake untouched. The
// first set-off frame: a fade of 0.02, only the newest flame frame (0) in
// white 2 % toward yellow, the shake at least 39.34 (a larger one kept);
// the blend mode normal before the flames and at the end.
TEST_F(SceneCarBlast, TheFirstSetOffFrameFadesFlamesAndShakes)
{
    GMLInstance* car = Put(ObjectId::objSceneCarBlast, 200, 200);
    SetShake(3);
    std::vector<RecordedDraw> idle = Drawn(car);
    ASSERT_EQ(idle.size(), 3u);
    EXPECT_EQ(idle[0].sprite.sprite, ToIndex(SpriteId::sprExitVehicle));
    EXPECT_EQ(idle[0].sprite.frame, 4);
    EXPECT_EQ(idle[1].sprite.colour, script::kBlack);
    EXPECT_EQ(idle[1].sprite.x, 201);
    EXPECT_EQ(Shake(), 3);

    struct Case {
        const char* what;
        double hover, shakeBefore, fade, shakeAfter;
    } const cases[] = {
        {"set off", 1, 3, 0.02, 39.34},
        {"a larger shake is kept", 1, 50, 0.02, 50},
        {"set off with 2: no fade", 2, 0, 0, 39.34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* blast = Put(ObjectId::objSceneCarBlast, 200, 200);
        script::set(blast, VariableId::menuHover, c.hover);
        SetShake(c.shakeBefore);
        const std::vector<RecordedDraw> drawn = Drawn(blast);
        EXPECT_NEAR(Get(blast, VariableId::fadeAmount), c.fade, 1e-12);
        EXPECT_NEAR(Shake(), c.shakeAfter, 1e-9);
        EXPECT_EQ(Of(drawn, SpriteId::sprBlastCloud).size(), 4u);
        const std::vector<RecordedDraw> flames = Of(drawn, SpriteId::sprBlastFlames);
        ASSERT_EQ(flames.size(), 1u);
        EXPECT_EQ(flames[0].sprite.frame, 0);
        EXPECT_EQ(flames[0].sprite.colour, script::merge_colour(script::kWhite, script::kYellow, c.fade));
        size_t lastBlend = 0, firstFlame = drawn.size();
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].kind == DrawKind::BlendMode) lastBlend = i;
            if (drawn[i].kind == DrawKind::Sprite && drawn[i].sprite.sprite == ToIndex(SpriteId::sprBlastFlames))
                firstFlame = std::min(firstFlame, i);
        }
        EXPECT_EQ(drawn[lastBlend].blendMode, 0);
        EXPECT_LT(lastBlend, firstFlame);
        if (c.hover == 2) {
            for (const RecordedDraw& cloud : Of(drawn, SpriteId::sprBlastCloud))
                EXPECT_EQ(cloud.sprite.colour, script::kBlack) << "black leaves the scene as it is";
        }
        gml::instance_destroy(blast);
    }
}

// The plate beside the car: the player walking onto it sets the first car
// off (menuHover 1) with the explosion sound once and the plate goes, so a
// second touch does nothing; with no car in the room a touch does nothing
// and the plate waits.
TEST_F(SceneCarBlast, WalkingOntoThePlateSetsTheCarOffOnce)
{
    shared_test::HeardSounds sounds;
    ASSERT_NO_FATAL_FAILURE(sounds.Load({107}));
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    GMLInstance* lonely = Put(ObjectId::objCarBlastTrigger, 300, 100);
    car_blast_trigger_touch(lonely, player);
    EXPECT_TRUE(script::exists(ObjectId::objCarBlastTrigger)) << "no car: the plate waits";
    EXPECT_TRUE(sounds.TakeHeard().empty());
    gml::instance_destroy(lonely);

    GMLInstance* first = Put(ObjectId::objSceneCarBlast, 200, 200);
    GMLInstance* second = Put(ObjectId::objSceneCarBlast, 400, 200);
    GMLInstance* plate = Put(ObjectId::objCarBlastTrigger, 100, 100);
    car_blast_trigger_touch(plate, player);
    EXPECT_EQ(Get(first, VariableId::menuHover), 1) << "the touch sets the first car off";
    EXPECT_EQ(Get(second, VariableId::menuHover), 0);
    EXPECT_EQ(sounds.TakeHeard(), std::vector<int32_t>{107});
    EXPECT_TRUE(plate->queuedForDestroy) << "the plate goes: no second touch";
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(script::exists(ObjectId::objCarBlastTrigger));
    sounds.Unload();
}

// The explosion runs for 61 drawn frames with its trail of up to three
// frames, the fade for 50; the cloud goes on after.
TEST_F(SceneCarBlast, TheExplosionRunsSixtyOneFramesAndTheFadeFifty)
{
    GMLInstance* blast = Put(ObjectId::objSceneCarBlast, 200, 200);
    script::set(blast, VariableId::menuHover, 1);
    int withFlames = 0;
    size_t most = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const std::vector<RecordedDraw> drawn = Drawn(blast);
        const size_t flames = Of(drawn, SpriteId::sprBlastFlames).size();
        if (flames > 0) ++withFlames;
        most = std::max(most, flames);
        EXPECT_EQ(Of(drawn, SpriteId::sprBlastCloud).size(), 4u);
    }
    EXPECT_EQ(withFlames, 61);
    EXPECT_EQ(most, 3u);
    EXPECT_NEAR(Get(blast, VariableId::fadeAmount), 1, 1e-9);
}

}  // namespace
