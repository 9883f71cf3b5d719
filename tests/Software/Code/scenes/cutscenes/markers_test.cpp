// The markers the talkers and scene spots draw beside themselves: each
// drawn frame with the marker shown moves its phase on by 4, and the marker
// shows only in the states its object names (the proximity talker waiting
// at frame 0, the interact talker before its conversation, the use spot
// with talk_state 1 to 3, the exit spot armed while the player has control,
// a talk spot unused in its own room).
#include <functional>

#include "tests/support/worlds/DialogueWorld.h"

namespace markers_test {

using namespace dialogueworld;
namespace script = gml::script;

class Markers : public DialogueWorld {};

TEST_F(Markers, AMarkerShowsOnlyInItsObjectsStates)
{
    struct Case {
        const char* what;
        ObjectId object;
        int32_t room;
        std::function<void(gml::GMLInstance* self, gml::GMLInstance* player)> state;
        bool shown;
    } cases[] = {
        {"proximity talker waiting", ObjectId::objProximityTalker, kPlainRoom, [](auto*, auto*) {}, true},
        {"proximity talker talking", ObjectId::objProximityTalker, kPlainRoom,
         [](auto* self, auto*) { SetVar(self, VariableId::talk_state, 1); }, false},
        {"proximity talker at frame 1", ObjectId::objProximityTalker, kPlainRoom,
         [](auto* self, auto*) { script::set(self, Builtin::image_index, 1); }, false},
        {"interact talker before its conversation", ObjectId::objInteractTalker, kPlainRoom, [](auto*, auto*) {}, true},
        {"interact talker talking", ObjectId::objInteractTalker, kPlainRoom,
         [](auto* self, auto*) { SetVar(self, VariableId::talker_talk_next, 1); }, false},
        {"use spot of room 247", ObjectId::objSceneUseSpot, ToIndex(RoomId::room_247), [](auto*, auto*) {}, true},
        {"use spot of room 246", ObjectId::objSceneUseSpot, ToIndex(RoomId::room_246), [](auto*, auto*) {}, false},
        {"use spot armed by the pickup", ObjectId::objSceneUseSpot, ToIndex(RoomId::room_248),
         [](auto* self, auto*) { SetVar(self, VariableId::talk_state, 2); }, true},
        {"exit spot not armed", ObjectId::objSceneExitSpot, ToIndex(RoomId::room_249), [](auto*, auto*) {}, false},
        {"exit spot armed", ObjectId::objSceneExitSpot, ToIndex(RoomId::room_249),
         [](auto* self, auto*) { SetVar(self, VariableId::talk_state, 1); }, true},
        {"exit spot armed, the player held", ObjectId::objSceneExitSpot, ToIndex(RoomId::room_249),
         [](auto* self, auto* player) {
             SetVar(self, VariableId::talk_state, 1);
             SetVar(player, VariableId::control_enabled, 0);
         },
         false},
        {"talk spot in its room", ObjectId::objSceneTalkSpot, ToIndex(RoomId::room_246), [](auto*, auto*) {}, true},
        {"talk spot used", ObjectId::objSceneTalkSpot, ToIndex(RoomId::room_246),
         [](auto* self, auto*) { SetVar(self, VariableId::use_state, 2); }, false},
        {"talk spot elsewhere", ObjectId::objSceneTalkSpot, ToIndex(RoomId::room_249), [](auto*, auto*) {}, false},
        {"twin in its room", ObjectId::objSceneTalkSpotTwin, ToIndex(RoomId::room_249), [](auto*, auto*) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        gml::GMLInstance* self = Put(c.object, 300, 200);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 100, 100, 1);
        c.state(self, player);
        Draw(self);
        Draw(self);
        EXPECT_EQ(Var(self, VariableId::pointer_phase), c.shown ? 8 : 0);
        gml::instance_destroy(self);
        gml::instance_destroy(player);
        Flush();
    }
}

}  // namespace markers_test
