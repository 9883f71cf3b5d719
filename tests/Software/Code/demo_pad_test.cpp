// The demo level as a player with a pad reaches and plays it, in this
// process with the game's own handlers: the content is made with
// QWV2_DEMO_ROOM=179, so the splash leads straight into the level; an SDL
// virtual pad then drives the playable character: the left stick walks it
// (and the camera follows), letting go stops it, and the attack button
// (the right bumper, action 6) starts the charge pose, which knocks the
// enemy it runs into down and leaves a knocked-down body.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "Software/Code/DemoLevel.h"
#include "Software/Code/DemoPadTest.h"
#include "catalogue/Objects.h"
#include "engine/input/PadTestSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace demo_pad_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using script::Builtin;

constexpr int32_t kLoaderRoom = 43;
constexpr int32_t kLevelRoom = 179;
constexpr int16_t kFullPush = 32767;
constexpr double kChargePose = 126;

class DemoPad : public demoapp::DemoPadTest {
protected:
    DemoPad() : DemoPadTest("179") {}

    static gml::GMLInstance* Player() { return script::first_instance(ObjectId::objPlayerWithUseKey); }
};

TEST_F(DemoPad, TheSplashLeadsIntoTheLevelWhereThePadWalksAndAttacks)
{
    Tick();
    ASSERT_EQ(Current(), kLoaderRoom);
    for (int i = 0; i < 900 && Current() != kLevelRoom; ++i) {
        Tick();
        ASSERT_TRUE(Current() == kLoaderRoom || Current() == kLevelRoom) << "the splash goes straight on";
    }
    ASSERT_EQ(Current(), kLevelRoom);
    gml::GMLInstance* player = Player();
    ASSERT_NE(player, nullptr);
    // The pad's walk and attack alone: the standing gunner of the upper room
    // is the one enemy left, and it keeps its eyes shut (an alerted gunner
    // backs away from a player who comes close). The level's own knocked-down
    // body goes too: it would get up while the pad walks.
    const std::vector<gml::GMLInstance*> gunners = Instances(ObjectId::objGangGunStatic);
    ASSERT_EQ(gunners.size(), 1u);
    demolevel::take_away_enemies(gunners[0]);
    for (gml::GMLInstance* body : Instances(ObjectId::objEnemyDowned)) gml::instance_destroy(body);
    script::set(gunners[0], qwv2::catalogue::VariableId::alert_state, 0);
    script::set(gunners[0], qwv2::catalogue::VariableId::sight_timer, 1e9);
    // Control comes one second after the room starts.
    Ticks(70);
    ASSERT_EQ(script::get(player, qwv2::catalogue::VariableId::has_control), 1.0);

    pad_ = std::make_unique<padtest::VirtualPad>(0x045E, 0x028E);
    ASSERT_TRUE(pad_->Ok());
    Ticks(5);
    const double x0 = X(player), y0 = Y(player);
    const double view0 = gml::room_array_number(gml::kViewXView, 0);

    // The left stick pushed to the left walks the character left.
    pad_->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -kFullPush);
    Ticks(40);
    const double walked = x0 - X(player);
    EXPECT_GT(walked, 40) << "walked " << walked;
    EXPECT_EQ(Y(player), y0);
    // The camera follows as far as the room lets it: room 179 holds the
    // view's left edge at 12 or more, and the start is that far left.
    EXPECT_EQ(view0, 12.0);
    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), 12.0) << "the camera follows, held by the room";
    pad_->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Ticks(30);
    const double stopped = X(player);
    Ticks(10);
    EXPECT_EQ(X(player), stopped) << "letting go stops it";

    // Back under the standing enemy of the upper room, up into it, and the
    // attack button.
    pad_->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, kFullPush);
    for (int i = 0; i < 200 && X(player) < x0; ++i) Tick();
    pad_->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Ticks(30);
    const std::vector<gml::GMLInstance*> standing = Instances(ObjectId::objGangGunStatic);
    ASSERT_EQ(standing.size(), 1u);
    pad_->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -kFullPush);
    for (int i = 0; i < 60 && Y(player) > Y(standing[0]) + 12; ++i) Tick();
    pad_->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    const size_t bodies = Instances(ObjectId::objEnemyDowned).size();
    ASSERT_EQ(bodies, 0u);

    bool charged = false;
    pad_->SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    for (int i = 0; i < 10; ++i) {
        Tick();
        charged = charged || script::get(player, Builtin::sprite_index) == kChargePose;
    }
    pad_->SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    Ticks(20);
    EXPECT_TRUE(charged) << "the attack button started the charge pose";
    EXPECT_TRUE(Instances(ObjectId::objGangGunStatic).empty()) << "the enemy was knocked down";
    EXPECT_EQ(Instances(ObjectId::objEnemyDowned).size(), bodies + 1) << "and left its body";
}

}  // namespace demo_pad_test
