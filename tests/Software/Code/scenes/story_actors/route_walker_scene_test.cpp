// The route walker scene in a level room: the walker idle for its first 60
// steps, then its whole route to its removal (each leg's bound reached, the
// speed 2 above y 288); a door leaf swung back 5 degrees a step or set to 0;
// the overlay prop's frame 1 outside room 80; the resting player's fade
// into room 81 asked once and kept slow.
#include "Software/Code/scenes/story_actors/RouteWalkerScene.h"
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace route_walker_scene_test {

using namespace talkworld;

constexpr qwv2::SubsystemTablesFunction kRouteWalkerHomes[] = {&qwv2::story_actors_registrations};

class RouteWalker : public TalkWorld {
protected:
    RouteWalker() : TalkWorld(kRouteWalkerHomes) {}
    static gml::GMLInstance* Walker(double x, double y)
    {
        gml::GMLInstance* w = Put(ObjectId::objSceneRouteWalker, x, y);
        script::set(w, Builtin::sprite_index, ToIndex(SpriteId::sprite_1691));
        return w;
    }
};

TEST_F(RouteWalker, ItWaitsSixtyStepsThenWalksItsRouteAndLeaves)
{
    Enter(5);
    gml::GMLInstance* walker = Walker(100, 500);
    const double id = Var(walker, Builtin::id);
    Ticks(60);
    EXPECT_EQ(Var(walker, Builtin::image_speed), 0) << "nothing visible for 60 steps";
    Tick(false);
    EXPECT_EQ(Var(walker, Builtin::image_speed), 0.1);
    bool passedStop = false, fastAbove288 = true;
    const int gone = TicksUntil(
        [&] {
            if (!script::exists(static_cast<int32_t>(id))) return true;
            // The test sprites have one frame: the two animations end where
            // the game's sprites would (27 and 8 frames).
            const double sprite = Var(walker, Builtin::sprite_index), frame = Var(walker, Builtin::image_index);
            if ((sprite == ToIndex(SpriteId::sprite_1691) && frame >= 27) ||
                (sprite == ToIndex(SpriteId::sprite_1695) && frame >= 8))
                Fire(walker, gml::kEventOther, gml::kOtherAnimationEnd);
            if (State(walker) == 3) {
                passedStop = passedStop || (Var(walker, Builtin::x) >= 208 && Var(walker, Builtin::y) <= 388);
            }
            if (Var(walker, Builtin::y) < 286 && Var(walker, VariableId::walk_speed) != 2) fastAbove288 = false;
            return false;
        },
        3000);
    EXPECT_GT(gone, 0) << "removed at the route's end";
    EXPECT_TRUE(passedStop);
    EXPECT_TRUE(fastAbove288);
}

TEST_F(RouteWalker, TheNearestDoorSwingsBackFiveDegreesAStep)
{
    Enter(5);
    struct Case {
        const char* name;
        double angle0, angle1;
    } cases[] = {{"at 30", 30, 25}, {"at 5", 5, 0}, {"at -20", -20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* walker = Walker(300, 200);
        SetVar(walker, VariableId::scene_state, 5);
        gml::GMLInstance* door = Put(ObjectId::objSwingDoorA, 320, 200);
        script::set(door, Builtin::image_angle, c.angle0);
        objSceneRouteWalker_Step(walker, walker);
        EXPECT_EQ(Var(door, Builtin::image_angle), c.angle1);
        gml::instance_destroy(walker);
        gml::instance_destroy(door);
        Flush();
    }
}

TEST_F(RouteWalker, TheOverlayShowsFrameOneOutsideRoom80)
{
    Enter(5);
    EXPECT_EQ(Var(Put(ObjectId::objSceneOverlayProp, 100, 100), VariableId::overlay_frame), 1);
    Enter(80);
    EXPECT_EQ(Var(Put(ObjectId::objSceneOverlayProp, 100, 100), VariableId::overlay_frame), 0);
}

TEST_F(RouteWalker, TheRestingPlayerAsksTheFadeOnceWithNoWalkerLeft)
{
    Enter(5);
    gml::GMLInstance* resting = Put(ObjectId::objSceneRestingPlayer, 200, 200);
    gml::GMLInstance* walker = Walker(100, 500);
    objSceneRestingPlayer_Step(resting, resting);
    EXPECT_EQ(Get(VariableId::transition_state), 0) << "the walker is still there";
    gml::instance_destroy(walker);
    Flush();
    Set(VariableId::fade_level, 100);
    objSceneRestingPlayer_Step(resting, resting);
    EXPECT_EQ(Get(VariableId::transition_state), 1);
    EXPECT_EQ(Get(VariableId::transition_room), 81);
    EXPECT_EQ(Get(VariableId::keep_temp_save), 1);
    EXPECT_DOUBLE_EQ(Get(VariableId::fade_level), 114.5);
    Set(VariableId::transition_room, 7);
    objSceneRestingPlayer_Step(resting, resting);
    EXPECT_EQ(Get(VariableId::transition_room), 7) << "a fade under way is only slowed";
}

}  // namespace route_walker_scene_test
