// One step of a scene director with its whole scene placed, in a 640 x 360
// scene room (the level controller, the player and the scene's cast): the
// talk scene director walking the player to its mark while the click
// target turns through its short animations, bringing the walker down to
// the player, and framing a running dialogue; the visitor scene director
// while the visitor walks off and the camera follows the speaker. The
// moved positions and states are put back every iteration.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/scenes/cutscenes/TalkSceneDirector.h"
#include "Software/Code/scenes/cutscenes/VisitorSceneDirector.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "bench/support/LevelBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;
using script::Builtin;

constexpr int32_t kDirectorBenchRoom = 172;

// Both scenes share one room, but each benchmark steps just one of the two directors. A benchmark
// builds its own room before its timed loop, so setup costs stay out of the figure and no state
// passes from one case to the next.
class DirectorBenchRoom : public benchsupport::LevelBenchRoom {
public:
    DirectorBenchRoom() : LevelBenchRoom("scene directors bench", kDirectorBenchRoom)
    {
        game = Create(ObjectId::objGameController, 0, 0);
        player = Create(ObjectId::objPlayerWithUseKey, 300, 370);
        talk = Create(ObjectId::objTalkSceneDirector, 280, 340);
        // The talk director's Create handler runs here, before its click target, walker and
        // figures are placed; the visitor director's runs last, with its visitor already in the
        // room.
        objTalkSceneDirector_Create(talk, talk);
        target = Create(ObjectId::objTalkSceneClickTarget, 360, 340);
        walker = Create(ObjectId::objPuffingCompanion, 313, 200);
        // These five only fill out the cast at one shared spot. No benchmark moves or reads them,
        // so their pointers are not kept.
        for (ObjectId object : {ObjectId::object_714, ObjectId::objPuffingIdler, ObjectId::object_1606,
                                ObjectId::object_1607, ObjectId::objScenePlayerFigure})
            Create(object, 200, 300);
        visitor = Create(ObjectId::objPopInFigure, 300, 250);
        director = Create(ObjectId::objVisitorSceneDirector, 40, 40);
        objVisitorSceneDirector_Create(director, director);
    }
    // dialogue_start(number) run by the caller.
    static void Talk(gml::GMLInstance* caller, double number)
    {
        // The number is wrapped in a script value because the call takes its argument in that
        // form. The result goes into a local that is dropped, and the caller is passed as both
        // instances.
        script::Value key(number), ignored;
        dialogue_start(ignored.out(), caller, caller, key.get());
    }

    // Set once in the constructor and never deleted by this class. The game controller is kept
    // because the dialogue cases write the portrait on it.
    gml::GMLInstance* game = nullptr;
    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* talk = nullptr;
    gml::GMLInstance* target = nullptr;
    gml::GMLInstance* walker = nullptr;
    gml::GMLInstance* visitor = nullptr;
    gml::GMLInstance* director = nullptr;
};

void BM_TalkSceneStepGuidedWalk(benchmark::State& state)
{
    DirectorBenchRoom room;
    for (auto _ : state) {
        // These resets run inside the timed loop, so the figure includes them along with the step.
        // They come before the step so that the last step's result survives for the check below.
        room.MoveTo(room.player, 300, 370);
        script::set(room.talk, VariableId::scene_step, 3);
        script::set(room.target, Builtin::sprite_index, ToIndex(SpriteId::sprite_2230));
        script::set(room.target, Builtin::image_index, 2);
        objTalkSceneDirector_Step(room.talk, room.talk);
    }
    // Only the last iteration is seen here: the player was put at x 300 just before that step, so
    // exactly 300 means it moved nothing sideways. The run then reports an error instead of a
    // time.
    if (script::get(room.player, Builtin::x) == 300.0) state.SkipWithError("the player was not walked");
}
BENCHMARK(BM_TalkSceneStepGuidedWalk)->Unit(benchmark::kMicrosecond);

void BM_TalkSceneStepWalkerComes(benchmark::State& state)
{
    DirectorBenchRoom room;
    // The player stands at the walker's own x, 313, so the gap is purely vertical, 356 - 200 = 156
    // pixels. That is why the check looks at y.
    room.MoveTo(room.player, 313, 356);
    script::set(room.talk, VariableId::target_angle, 13);
    for (auto _ : state) {
        room.MoveTo(room.walker, 313, 200);
        script::set(room.talk, VariableId::scene_step, 4);
        // Put back to 200 each time so that every step starts from the same body angle, while
        // target_angle is set just once, before the loop.
        script::set(room.player, VariableId::body_angle, 200);
        objTalkSceneDirector_Step(room.talk, room.talk);
    }
    if (script::get(room.walker, Builtin::y) == 200.0) state.SkipWithError("the walker did not come");
}
BENCHMARK(BM_TalkSceneStepWalkerComes)->Unit(benchmark::kMicrosecond);

void BM_TalkSceneStepFramingADialogue(benchmark::State& state)
{
    DirectorBenchRoom room;
    room.MoveTo(room.player, 313, 356);
    // The dialogue is started once and carries on through all the iterations. The portrait is
    // written after the start, so the first step finds this sprite whatever the start left there.
    DirectorBenchRoom::Talk(room.talk, 3);
    script::set(room.game, VariableId::portrait, ToIndex(SpriteId::sprite_1671));
    for (auto _ : state) {
        script::set(room.talk, VariableId::scene_step, 8);
        script::set(room.player, Builtin::image_index, 0);
        objTalkSceneDirector_Step(room.talk, room.talk);
    }
    // An exact comparison with the double 0.1: a speed that had passed through a float would
    // differ and fail it.
    if (script::get(room.talk, Builtin::image_speed) != 0.1) state.SkipWithError("the character did not talk");
}
BENCHMARK(BM_TalkSceneStepFramingADialogue)->Unit(benchmark::kMicrosecond);

void BM_VisitorSceneStepWalkOffFollowingTheSpeaker(benchmark::State& state)
{
    DirectorBenchRoom room;
    DirectorBenchRoom::Talk(room.director, 8);
    script::set(room.game, VariableId::portrait, ToIndex(SpriteId::sprite_3029));
    script::set(room.visitor, Builtin::sprite_index, ToIndex(SpriteId::sprite_3025));
    for (auto _ : state) {
        room.MoveTo(room.visitor, 300, 250);
        script::set(room.director, VariableId::scene_step, 4);
        script::set(room.director, VariableId::cutscene_talk_next, 9);
        // The flag, scene step and next talk number are rewritten together with the position, so a
        // step that advances the scene cannot leave the next one measuring a later stage.
        script::set(room.director, VariableId::walking_off, 1);
        objVisitorSceneDirector_Step(room.director, room.director);
    }
    // Covers the walk alone, and only its sideways part; the camera's movement is timed but not
    // checked.
    if (script::get(room.visitor, Builtin::x) == 300.0) state.SkipWithError("the visitor did not walk off");
}
BENCHMARK(BM_VisitorSceneStepWalkOffFollowingTheSpeaker)->Unit(benchmark::kMicrosecond);

}  // namespace
