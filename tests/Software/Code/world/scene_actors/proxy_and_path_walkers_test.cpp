// The walking figures: the enemy proxy on and off its path (the step that
// ends the path already stands, path id 0 counts as none, the player's
// reach of 96, the turn back from a wall, two standing proxies drifting
// apart no faster than 1.5, the legs at twice the body's frame), and the
// path walker partner's route (the facings its blocks leave, the wait in
// front of the player character, the way out, no player character).
#include "SceneActorsWorld.h"
#include "Software/Code/world/scene_actors/EnemyProxyWalker.h"
#include "Software/Code/world/scene_actors/PathWalkerPair.h"
#include "runekiln/lib/builtins/PathBuiltins.h"

namespace proxy_and_path_walkers_test {

using namespace sceneactorstest;
using namespace qwv2::proxy_walker;
using namespace qwv2::path_walker;
using qwv2::props::SpriteDraw;

// These tests call the proxy's step, bump and draw functions directly, so each check sees the
// result of a known number of calls. Step passes the proxy as both arguments, while a bump takes
// the two proxies that meet.
class ProxyWalker : public SceneActorsWorld {
protected:
    static void Step(gml::GMLInstance* p) { proxy_walker_step(p, p); }
    static double Dir(gml::GMLInstance* p) { return get(p, VariableId::dir); }
    // The proxy sent along its own path toward (x, y) at the speed.
    static void Walk(gml::GMLInstance* p, double x, double y, double speed)
    {
        // The path id comes from the proxy's own walk_path, so the proxy must have made its path
        // before Walk is called. The two points are appended to that path with a speed factor of
        // 100 percent. The path is then started with end action 0, which stops at the end, and
        // with absolute coordinates. A second Walk on the same proxy would add its points behind
        // the first two.
        Value path(get(p, VariableId::walk_path)), ignored;
        Value px(get(p, Builtin::x)), py(get(p, Builtin::y)), tx(x), ty(y), full(100), s(speed), stop(0), abs(1);
        gml::path_add_point(ignored.out(), path, px, py, full);
        gml::path_add_point(ignored.out(), path, tx, ty, full);
        gml::path_start(ignored.out(), p, path, s, stop, abs);
    }
};

TEST_F(ProxyWalker, ItOwnsAPathAndWalksItFacingItsWayAtATenthOfThePathSpeed)
{
    gml::GMLInstance* proxy = Put(ObjectId::objSelfCollidingProp, 200, 200);
    EXPECT_GT(Var(proxy, VariableId::walk_path), 0) << "a path of its own (path 0 is the runtime's)";
    EXPECT_EQ(Speed(proxy), 0);
    EXPECT_EQ(Dir(proxy), 0);
    PutPlayer(ObjectId::objPlayerWalker, 200, 150, 12);
    // The player stands 50 pixels above, well inside the reach of 96, so a standing proxy would
    // turn toward it here. Path speed 2 must give an animation speed of 0.2.
    Walk(proxy, 300, 200, 2);
    set(proxy, Builtin::direction, 45);
    // The path itself runs at 0 degrees, which is also the facing the proxy starts with. The
    // direction of 45 set above makes a facing copied from direction differ from one that was
    // never touched.
    Step(proxy);
    EXPECT_DOUBLE_EQ(Speed(proxy), 0.2);
    EXPECT_EQ(Dir(proxy), 45) << "on a path it faces its way, not the player near it";
}

TEST_F(ProxyWalker, TheStepThatEndsThePathAlreadyStandsAndTurnsTowardThePlayer)
{
    gml::GMLInstance* proxy = Put(ObjectId::objSelfCollidingProp, 200, 200);
    PutPlayer(ObjectId::objPlayerWalker, 200, 150, 12);
    Walk(proxy, 300, 200, 2);
    set(proxy, Builtin::path_position, 1.0);
    set(proxy, Builtin::image_index, 3.0);
    // Position 1.0 is the end of the path, and frame 3 is there to be reset. This one step has to
    // leave the path, go to frame 0 and carry on as a standing proxy, so the facing already moves
    // from 0 to 10.
    Step(proxy);
    EXPECT_EQ(Frame(proxy), 0);
    EXPECT_EQ(get(proxy, Builtin::path_index), -1);
    EXPECT_EQ(Dir(proxy), 10) << "the player above it (90): 10 degrees in the same step";
}

TEST_F(ProxyWalker, AStandingProxyTurnsOnlyTowardAPlayerCloserThanNinetySix)
{
    // The proxy stands at y 200, so a player at y 105 is 95 pixels away and one at y 104 is
    // exactly 96: the comparison is strict. In the last row path_index is 0 and direction is 45. A
    // facing of 10 shows the standing branch ran, since the path branch would have given 45.
    struct Case {
        const char* what;
        double pathIndex, playerY, dir;
    } cases[] = {
        {"95 px away", -1, 105, 10},
        {"exactly 96 px away", -1, 104, 0},
        {"path id 0 counts as none", 0, 150, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* proxy = Put(ObjectId::objSelfCollidingProp, 200, 200);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 200, c.playerY, 12);
        set(proxy, Builtin::path_index, c.pathIndex);
        set(proxy, Builtin::direction, 45);
        Step(proxy);
        EXPECT_EQ(Dir(proxy), c.dir);
        // Both figures go before the next row, so that its proxy measures the distance to its own
        // player and not to an earlier one.
        gml::instance_destroy(proxy);
        gml::instance_destroy(player);
        Flush();
    }
}

TEST_F(ProxyWalker, AStandingProxyTurnsBackFromAWallOnEachAxisAndWithoutAPlayerKeepsItsFacing)
{
    gml::GMLInstance* proxy = Put(ObjectId::objSelfCollidingProp, 200, 200);
    // The wall's place is 18 pixels to the right at the same height, which blocks the horizontal
    // move but not the vertical one. Each axis is tested by itself, so 3 becomes -3 while the 1
    // downward stays.
    Wall(218, 200);
    qwv2::props::set_hspeed(proxy, 3);
    qwv2::props::set_vspeed(proxy, 1);
    // A facing of 30 is neither the starting 0 nor the heading of the motion, which is about 342
    // degrees for 3 right and 1 down. Finding 30 afterwards means that nothing wrote the facing.
    SetVar(proxy, VariableId::dir, 30);
    Step(proxy);
    EXPECT_EQ(get(proxy, Builtin::hspeed), -3) << "the wall to its right";
    EXPECT_EQ(qwv2::props::slot_number(proxy, gml::kVarVSpeed), 1) << "free below";
    EXPECT_EQ(Dir(proxy), 30);
}

TEST_F(ProxyWalker, TwoStandingProxiesDriftApartNoFasterThanOneAndAHalfAndAWalkingOneIsOnlyMarked)
{
    gml::GMLInstance* a = Put(ObjectId::objSelfCollidingProp, 200, 200);
    // The second proxy is 10 pixels to the left, so the way out for the first is direction 0.
    gml::GMLInstance* b = Put(ObjectId::objSelfCollidingProp, 190, 200);
    proxy_walker_bump(a, b);
    EXPECT_DOUBLE_EQ(get(a, Builtin::speed), 0.5);
    EXPECT_EQ(get(a, Builtin::direction), 0) << "away from the other";
    EXPECT_EQ(qwv2::props::slot_number(a, gml::kVarFriction), 0.25);
    // With the bump above this makes six. At 0.5 each they would add up to 3.0, so a speed of 1.5
    // shows the cap.
    for (int i = 0; i < 5; ++i) proxy_walker_bump(a, b);
    EXPECT_DOUBLE_EQ(get(a, Builtin::speed), 1.5);
    Walk(b, 100, 200, 2);
    // The speed is read after the path has started and compared after the bump. A bump on a path
    // may set the bumped flag but must leave the motion to the path.
    const double speed = get(b, Builtin::speed);
    proxy_walker_bump(b, a);
    EXPECT_EQ(Var(b, VariableId::bumped), 1);
    EXPECT_EQ(get(b, Builtin::speed), speed) << "no push while on a path";
}

TEST_F(ProxyWalker, ItDrawsItsLegsAtTwiceTheBodysFrameUnderTheBodyEachOverItsShadow)
{
    gml::GMLInstance* proxy = Put(ObjectId::objSelfCollidingProp, 200, 100);
    set(proxy, Builtin::sprite_index, 77);
    set(proxy, Builtin::image_index, 1.5);
    set(proxy, Builtin::image_angle, 45);
    // The facing (120) and image_angle (45) differ on purpose, so the angle check can tell which
    // of them the drawing uses.
    SetVar(proxy, VariableId::dir, 120);
    // An alpha of 0.2 separates the two kinds of draw: the figure's own parts take it over, while
    // the shadows keep 0.5 however faint the figure is.
    qwv2::props::set_image_alpha(proxy, 0.2);
    const std::array<SpriteDraw, 4> draws = proxy_walker_draws(proxy);
    // The rows are in drawing order: legs' shadow, legs, body's shadow, body. With the body at
    // sprite 77 and frame 1.5, the legs come from sprite 76 at frame 3, which is 2 times 1.5. A
    // shadow lies 1 pixel right and down.
    struct Want {
        double sprite, frame, x, colour, alpha;
    } want[] = {
        {76, 3, 201, 0, 0.5}, {76, 3, 200, 16777215, 0.2}, {77, 1.5, 201, 0, 0.5}, {77, 1.5, 200, 16777215, 0.2}};
    for (size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i].sprite, want[i].sprite);
        EXPECT_EQ(draws[i].frame, want[i].frame);
        EXPECT_EQ(draws[i].x, want[i].x);
        // The proxy is at (200, 100) and a shadow shifts equally on both axes, so y follows from
        // x: 201 gives 101 and 200 gives 100.
        EXPECT_EQ(draws[i].y, want[i].x - 100);
        EXPECT_EQ(draws[i].colour, want[i].colour);
        EXPECT_EQ(draws[i].alpha, want[i].alpha);
        EXPECT_EQ(draws[i].angle, 120) << "its facing, not image_angle";
    }
}

// The route is kept in scene_state: 0 to 3 lead in, 4 waits, 5 to 7 lead out and 8 is the end.
// Tests either set a stage and take one step, or step until a stage is reached.
class PathWalker : public SceneActorsWorld {
protected:
    static void Step(gml::GMLInstance* w) { path_walker_step(w, w); }
    static gml::GMLInstance* At(double x, double y, double stage)
    {
        // The create moves the figure up by 64, so adding 64 here puts it at exactly (x, y). The
        // stage is set afterwards, because the create starts it at 0.
        gml::GMLInstance* w = Put(ObjectId::objPathWalkerPartner, x, y + 64);
        SetVar(w, VariableId::scene_state, stage);
        return w;
    }
};

TEST_F(PathWalker, ItStartsSixtyFourAboveItsPlaceAtRandomFrames)
{
    gml::GMLInstance* w = Put(ObjectId::objPathWalkerPartner, 480, 100);
    EXPECT_EQ(Y(w), 36);
    EXPECT_EQ(State(w), 0);
    // The built-in animation is off, since the step moves the frames itself. The two starting
    // frames are random, so the checks below test limits and not values.
    EXPECT_EQ(Speed(w), 0);
    EXPECT_GE(Frame(w), 0);
    EXPECT_LT(Frame(w), 100);
    EXPECT_LT(Var(w, VariableId::legs_index), 100);
}

TEST_F(PathWalker, EachStepLeavesTheFacingItsLastBlockSet)
{
    // Blocks for several stages can run in one step, and the last one that moves decides the
    // facing. At (480, 32) in stage 0 the descent is over, so the same step goes to stage 1, moves
    // left to 478 and faces 180. At (240, 150) in stage 3 x has arrived, which brings stage 4, but
    // the move down to 151 still leaves 225.
    struct Case {
        const char* what;
        double x, y, stage;
        double wantX, wantY, wantStage, wantAngle;
    } cases[] = {
        {"coming down", 480, 20, 0, 480, 22, 0, 270},
        {"down done: left in the same step", 480, 32, 0, 478, 32, 1, 180},
        {"down-left", 300, 100, 2, 299, 101, 2, 225},
        {"down-left ends on y 144", 300, 144, 2, 299, 145, 3, 225},
        {"left and down: the second move faces last", 260, 150, 3, 259, 151, 3, 225},
        {"reaching x 240 above y 160 overwrites the facing", 240, 150, 3, 240, 151, 4, 225},
        {"climbing and moving right faces 45", 300, 100, 5, 301, 99, 5, 45},
        {"climbing only faces 90", 400, 100, 5, 400, 99, 5, 90},
        {"at y 32 the run right starts", 420, 32, 5, 422, 32, 6, 0},
        {"out past the top", 464, -46, 7, 464, -48, 7, 90},
        {"gone above the room", 464, -48, 7, 464, -48, 8, 90},
        {"waiting", 240, 160, 4, 240, 160, 4, 33},
        {"resting above", 464, -48, 8, 464, -48, 8, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* w = At(c.x, c.y, c.stage);
        set(w, Builtin::image_angle, 33);
        // The angle 33 set above is one that no movement produces. The two rows that expect 33
        // therefore show that waiting and resting leave the facing alone.
        Step(w);
        EXPECT_EQ(X(w), c.wantX);
        EXPECT_EQ(Y(w), c.wantY);
        EXPECT_EQ(State(w), c.wantStage);
        EXPECT_EQ(Angle(w), c.wantAngle);
        gml::instance_destroy(w);
        Flush();
    }
}

TEST_F(PathWalker, ItWalksInAndWaitsFacingThePlayerCharacterUntilTheLeadMovesItOn)
{
    PutPlayer(ObjectId::objWalkOutPlayer, 240, 300, 12);
    // Placed at y 0, the figure starts at y -64 and first has to walk down into the room.
    gml::GMLInstance* w = Put(ObjectId::objPathWalkerPartner, 480, 0);
    const double legs = Var(w, VariableId::legs_index);
    int steps = 0;
    // The limit of 1000 steps turns a stage that is never reached into a failed check instead of
    // an endless loop.
    while (State(w) != 4 && steps < 1000) {
        Step(w);
        ++steps;
    }
    ASSERT_EQ(State(w), 4);
    EXPECT_EQ(X(w), 240);
    EXPECT_EQ(Y(w), 160) << "down to 160 on the way";
    EXPECT_EQ(Angle(w), 270) << "facing the player character below it";
    EXPECT_DOUBLE_EQ(Var(w, VariableId::legs_index), 0.2) << "legs put to 0, then the step's animation";
    EXPECT_GT(Frame(w), 0);
    EXPECT_NE(legs, 0);
    for (int i = 0; i < 50; ++i) Step(w);
    EXPECT_EQ(X(w), 240) << "it waits";
    EXPECT_EQ(Angle(w), 270);
    // Fifty steps have shown that the walker does not leave stage 4 by itself. Writing 5 from
    // outside, as the test does here, is what sends it off.
    SetVar(w, VariableId::scene_state, 5);
    steps = 0;
    while (State(w) != 8 && steps < 1000) {
        Step(w);
        ++steps;
    }
    EXPECT_EQ(State(w), 8);
    // The run right covers 2 pixels a step, so an even x lands on 464, while an odd one goes from
    // 463 to 465.
    EXPECT_GE(X(w), 464) << "right until x 464 or past it";
    EXPECT_LE(X(w), 465);
    EXPECT_EQ(Y(w), -48);
}

TEST_F(PathWalker, WithoutAPlayerCharacterItWaitsKeepingItsFacing)
{
    // Both targets, x 240 and y 160, are already met, so the step changes the stage from 3 to 4
    // without a move. With no one to face, the 180 set below has to survive that change.
    gml::GMLInstance* w = At(240, 160, 3);
    set(w, Builtin::image_angle, 180);
    Step(w);
    EXPECT_EQ(State(w), 4);
    EXPECT_EQ(Angle(w), 180);
}

TEST_F(PathWalker, BothFiguresDrawBothShadowsBeforeLegsAndBody)
{
    for (ObjectId figure : {ObjectId::objPathWalkerPartner, ObjectId::objSceneCallerLead}) {
        gml::GMLInstance* w = Create(figure, 100, 100);
        set(w, Builtin::sprite_index, 77);
        set(w, Builtin::image_index, 2);
        set(w, Builtin::image_angle, 225);
        // Legs and body have separate frames here, 5 and 2, unlike the proxy, whose leg frame is
        // worked out from the body's.
        SetVar(w, VariableId::legs_index, 5);
        const std::array<SpriteDraw, 4> draws = legged_walker_draws(w);
        // The order is legs' shadow, body's shadow, legs, body, so no shadow falls on a part
        // already drawn. The entries of shifted serve twice: as the offset of 1 pixel and as the
        // mark of a shadow, which has alpha 0.5.
        const double sprites[] = {299, 77, 299, 77}, frames[] = {5, 2, 5, 2}, shifted[] = {1, 1, 0, 0};
        for (size_t i = 0; i < draws.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(draws[i].sprite, sprites[i]);
            EXPECT_EQ(draws[i].frame, frames[i]);
            EXPECT_EQ(draws[i].x, 100 + shifted[i]);
            EXPECT_EQ(draws[i].alpha, shifted[i] == 1 ? 0.5 : 1);
            EXPECT_EQ(draws[i].angle, 225);
        }
    }
}

}  // namespace proxy_and_path_walkers_test
