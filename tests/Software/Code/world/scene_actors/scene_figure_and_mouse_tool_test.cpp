// The scene figure's create by room (9, 242, another; with and without
// scene markers) and the mouse tool: a right press moves it to the pointer
// and removes the room skippers under any tool, each once; a left release
// clears the drag flag and never moves it.
#include "SceneActorsWorld.h"
#include "Software/Code/world/scene_actors/MouseTool.h"
#include "Software/Code/world/scene_actors/SceneFigure.h"
#include "runekiln/lib/input/InputManager.h"

namespace scene_figure_and_mouse_tool_test {

using namespace sceneactorstest;
using namespace qwv2::mouse_tool;

class SceneFigure : public SceneActorsWorld {};

TEST_F(SceneFigure, ItPreparesRoomsNineAndTwoFortyTwoAndElsewhereOnlyStopsItsAnimation)
{
    // The marker fields are compared only in rows that have a marker, while angle and visible
    // belong to the figure itself. Room 9 hides the marker but keeps it solid and turns the figure
    // to 270. Room 242 hides both and makes the marker passable. Room 50 leaves everything as it
    // was.
    struct Case {
        RoomId room;
        bool markers;
        double markerVisible, markerSolid, angle, visible;
    } cases[] = {
        {RoomId::room_9, true, 0, 1, 270, 1}, {RoomId::room_9, false, 0, 1, 270, 1},
        {RoomId::room_242, true, 0, 0, 0, 0}, {RoomId::room_242, false, 0, 0, 0, 0},
        {RoomId::room_50, true, 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << ToIndex(c.room) << (c.markers ? " with markers" : ""));
        // The figure's create does all the work, so the room has to be entered and the marker
        // placed before the figure is put down.
        Enter(ToIndex(c.room));
        gml::GMLInstance* marker = nullptr;
        if (c.markers) {
            // The marker is made solid and visible by hand, so that a 0 found later must come from
            // the figure's create.
            marker = Put(ObjectId::objSceneMarker, 50, 50);
            set(marker, Builtin::solid, 1.0);
            set(marker, Builtin::visible, 1.0);
        }
        gml::GMLInstance* figure = Put(ObjectId::objSceneFigure, 100, 100);
        EXPECT_EQ(Speed(figure), 0);
        EXPECT_EQ(Angle(figure), c.angle);
        EXPECT_EQ(get(figure, Builtin::visible), c.visible);
        if (marker != nullptr) {
            EXPECT_EQ(get(marker, Builtin::visible), c.markerVisible);
            EXPECT_EQ(get(marker, Builtin::solid), c.markerSolid);
        }
        DestroyAll(ObjectId::objSceneFigure);
        DestroyAll(ObjectId::objSceneMarker);
    }
}

// The tool reads the pointer from the input manager, which is a single shared object. The fixture
// makes one only if none exists and remembers that in madeInput_, so TearDown destroys no manager
// that it did not create.
class MouseTool : public SceneActorsWorld {
protected:
    void SetUp() override
    {
        SceneActorsWorld::SetUp();
        // A failed ASSERT in the base's SetUp returns from that function only, so this one has to
        // check and stop by itself.
        if (HasFatalFailure()) return;
        if (gml::InputManager::Instance() == nullptr) {
            ASSERT_TRUE(gml::InputManager::Create());
            madeInput_ = true;
        }
    }
    void TearDown() override
    {
        // The manager goes before the base's world, the reverse of the order in which SetUp made
        // them.
        if (madeInput_) gml::InputManager::Destroy();
        SceneActorsWorld::TearDown();
    }
    static void Pointer(double x, double y) { gml::InputManager::Instance()->SetMouseGlobals(x, y); }
    static void RightPress(gml::GMLInstance* tool) { mouse_tool_right_press(tool, tool); }

private:
    bool madeInput_ = false;
};

TEST_F(MouseTool, ARightPressMovesItToThePointerAndRemovesTheSkipperUnderIt)
{
    gml::GMLInstance* tool = Put(ObjectId::objMouseTool, 20, 20);
    EXPECT_EQ(Var(tool, VariableId::dragging), 0);
    EXPECT_EQ(Var(tool, VariableId::level_home_x), 20);
    EXPECT_EQ(Var(tool, VariableId::level_home_y), 20);
    // This skipper is 5 pixels to the right of the pointer, so it is hit by overlapping the tool
    // and not by an equal position. Ids are kept instead of pointers because the instances may be
    // gone when they are asked about.
    const double under = Id(Put(ObjectId::objNextRoomKey, 305, 200));
    const double elsewhere = Id(Put(ObjectId::objNextRoomKey, 500, 300));
    Pointer(300, 200);
    RightPress(tool);
    EXPECT_EQ(X(tool), 300);
    EXPECT_EQ(Y(tool), 200);
    EXPECT_FALSE(Alive(under));
    EXPECT_TRUE(Alive(elsewhere));
    Pointer(100, 300);
    RightPress(tool);
    EXPECT_EQ(X(tool), 100) << "no skipper under the pointer: it only moves";
    EXPECT_TRUE(Alive(elsewhere));
    EXPECT_EQ(Var(tool, VariableId::level_home_x), 20) << "its home stays";
}

TEST_F(MouseTool, WithTwoToolsBothMoveAndASkipperUnderEitherGoesOnce)
{
    gml::GMLInstance* first = Put(ObjectId::objMouseTool, 20, 20);
    gml::GMLInstance* second = Put(ObjectId::objMouseTool, 500, 300);
    const double underPointer = Id(Put(ObjectId::objNextRoomKey, 300, 200));
    // Under the second tool before it moves: the first tool's press finds it.
    const double underSecond = Id(Put(ObjectId::objNextRoomKey, 500, 300));
    Pointer(300, 200);
    // One press moves only the first tool, but then checks the skippers under every tool. The
    // second is still at (500, 300) at that moment, so the skippers at both places go.
    RightPress(first);
    EXPECT_FALSE(Alive(underSecond)) << "a skipper under any tool goes";
    EXPECT_FALSE(Alive(underPointer));
    RightPress(second);
    EXPECT_EQ(X(second), 300);
    EXPECT_EQ(Y(second), 200);
    EXPECT_TRUE(Instances(ObjectId::objNextRoomKey).empty());
}

TEST_F(MouseTool, ASkipperAlreadyGoingIsNotDestroyedAgain)
{
    gml::GMLInstance* first = Put(ObjectId::objMouseTool, 300, 200);
    gml::GMLInstance* second = Put(ObjectId::objMouseTool, 300, 200);
    gml::GMLInstance* skipper = Put(ObjectId::objNextRoomKey, 300, 200);
    Pointer(300, 200);
    RightPress(first);
    // Destroying only queues the instance until the flush, so the pointer can still be read here.
    // The second press meets the skipper in this state and must pass over it.
    EXPECT_TRUE(skipper->queuedForDestroy);
    RightPress(second);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objNextRoomKey).empty());
}

TEST_F(MouseTool, ALeftReleaseClearsTheDragFlagAndNeverMovesIt)
{
    gml::GMLInstance* tool = Put(ObjectId::objMouseTool, 40, 60);
    SetVar(tool, VariableId::dragging, 1);
    // The pointer is far from the tool at (40, 60). The release is the kind that counts anywhere,
    // so it still reaches the tool, and a move toward the pointer would show in the position.
    Pointer(300, 200);
    Fire(tool, gml::kEventMouse, gml::kMouseReleasedAnywhere);
    EXPECT_EQ(Var(tool, VariableId::dragging), 0);
    EXPECT_EQ(X(tool), 40);
    EXPECT_EQ(Y(tool), 60);
}

}  // namespace scene_figure_and_mouse_tool_test
