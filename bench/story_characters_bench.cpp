// The story characters' steps in a 640 x 360 scene room (the level
// controller, the player, a dialogue controller standing for a running
// dialogue): one conversation director's step while a dialogue shows (its
// camera pull toward the cued speaker), one gate keeper's step while a
// dialogue shows (the player's bounded turn and the pull between the two),
// and a room of 20 still and idle extras and 3 talkers (the host easing
// its framing, the marked talker's pull, the spot character's hold) stepped
// with every handler the room's events name. States are put back every
// iteration, so each one measures the same step.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/scenes/story_directors/ConversationDirector.h"
#include "Software/Code/scenes/story_talkers/ConversationHost.h"
#include "Software/Code/scenes/story_talkers/GateKeeperTalker.h"
#include "Software/Code/scenes/story_talkers/MarkedSceneTalker.h"
#include "Software/Code/scenes/story_cars/SceneExtras.h"
#include "Software/Code/scenes/story_talkers/SpotDialogueCharacter.h"
#include "bench/support/LevelBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;
using script::Builtin;

constexpr int32_t kTalkBenchRoom = 77;
constexpr int kExtras = 20;

class TalkBenchRoom : public benchsupport::LevelBenchRoom {
public:
    TalkBenchRoom() : LevelBenchRoom("story characters bench", kTalkBenchRoom)
    {
        game = Create(ObjectId::objGameController, 0, 0);
        player = Create(ObjectId::objPlayerWithUseKey, 208, 305);
        script::set(player, Builtin::sprite_index, 12);
        // A dialogue shows for the whole run.
        Create(ObjectId::objDialogueController, 0, 0);
        speaker = Create(ObjectId::objDirectorSceneFigureD, 300, 250);
        director = Create(ObjectId::objSceneConversationDirector, 250, 250);
        objSceneConversationDirector_Create(director, director);
        keeper = Create(ObjectId::objGateKeeperTalker, 260, 305);
        objGateKeeperTalker_Create(keeper, keeper);
        for (int i = 0; i < kExtras; ++i) {
            const ObjectId kind = i % 2 == 0 ? ObjectId::object_1629 : ObjectId::objSceneIdleExtra;
            extras[i] = Create(kind, 40.0 + 28 * i, 60);
            if (kind == ObjectId::object_1629) still_extra_create(extras[i], extras[i]);
        }
        host = Create(ObjectId::objSceneConversationHost, 200, 200);
        script::set(host, VariableId::dialogue_counter, 10);
        marked = Create(ObjectId::objMarkedSceneTalker, 500, 100);
        objMarkedSceneTalker_Create(marked, marked);
        spot = Create(ObjectId::objSpotDialogueCharacter, 208, 260);
        spot_family_create(spot, spot);
    }

    gml::GMLInstance* game = nullptr;
    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* speaker = nullptr;
    gml::GMLInstance* director = nullptr;
    gml::GMLInstance* keeper = nullptr;
    gml::GMLInstance* host = nullptr;
    gml::GMLInstance* marked = nullptr;
    gml::GMLInstance* spot = nullptr;
    gml::GMLInstance* extras[kExtras] = {};
};

void BM_DirectorStepDuringADialogue(benchmark::State& state)
{
    TalkBenchRoom room;
    script::set(room.game, VariableId::scene_cue_sprite, ToIndex(SpriteId::sprite_449));
    const double before = gml::room_array_number(gml::kViewXView, 0);
    for (auto _ : state) {
        script::set(room.director, VariableId::wait_steps, 0);
        script::set(room.director, VariableId::scene_state, 1);
        objSceneConversationDirector_Step(room.director, room.director);
    }
    if (script::get(room.director, VariableId::scene_state) != 1) state.SkipWithError("the director moved on");
    if (gml::room_array_number(gml::kViewXView, 0) == before) state.SkipWithError("the camera was not pulled");
}
BENCHMARK(BM_DirectorStepDuringADialogue)->Unit(benchmark::kMicrosecond);

void BM_GateKeeperStepDuringADialogue(benchmark::State& state)
{
    TalkBenchRoom room;
    for (auto _ : state) {
        script::set(room.keeper, VariableId::scene_state, 1);
        script::set(room.player, VariableId::aim_direction, 90);
        objGateKeeperTalker_Step(room.keeper, room.keeper);
    }
    if (script::get(room.player, VariableId::aim_direction) != 80) state.SkipWithError("the player was not turned");
}
BENCHMARK(BM_GateKeeperStepDuringADialogue)->Unit(benchmark::kMicrosecond);

void BM_RoomOf20ExtrasAnd3TalkersStep(benchmark::State& state)
{
    TalkBenchRoom room;
    for (auto _ : state) {
        script::set(room.spot, VariableId::scene_state, 1);
        for (gml::GMLInstance* extra : room.extras) script::set(extra, Builtin::image_index, 0);
        objSceneConversationHost_Step(room.host, room.host);
        objMarkedSceneTalker_Step(room.marked, room.marked);
        objSpotDialogueCharacter_Step(room.spot, room.spot);
        gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0);
    }
    if (script::get(room.spot, VariableId::scene_state) != 1) state.SkipWithError("the spot character moved on");
}
BENCHMARK(BM_RoomOf20ExtrasAnd3TalkersStep)->Unit(benchmark::kMicrosecond);

}  // namespace
