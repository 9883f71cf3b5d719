// The cutscenes' scenes as their tests play them, each a configuration of
// the dialogue world (DialogueWorld.h) that takes the controller's lists and
// the registrations from its caller: the tests of scenes/cutscenes give a
// controller that only holds values and the cutscenes' tables alone, and the
// game root's tests of the same scenes with the controller's end step and
// the other homes they meet give those. The body dragger (its steps run one
// by one), the talkers, the visitor scene of room 190 (its cast placed about
// the mark at (300, 300)), the scene props and spawners, and the talk scene
// of room 172 (the director at (280, 340), the click target at (360, 340)).
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "Software/Code/scenes/cutscenes/BodyDragger.h"
#include "Software/Code/scenes/cutscenes/TalkSceneDirector.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/DialogueWorld.h"

namespace cutscenerooms {

using namespace dialogueworld;
namespace script = gml::script;

class BodyDraggerRoom : public DialogueWorld {
protected:
    explicit BodyDraggerRoom(std::span<const qwv2::SubsystemTablesFunction> controller = kBaseSubsystems,
                             std::span<const qwv2::SubsystemTablesFunction> subsystems = kDialogueSubsystems)
        : DialogueWorld(controller, subsystems)
    {
    }
    void SetUp() override
    {
        DialogueWorld::SetUp();
        if (HasFatalFailure()) return;
        Set(GlobalSlot::camera_top, 0);
        Set(VariableId::transition_closing, 0);
        Set(VariableId::transition_angle, 180);
    }
    static void Step(gml::GMLInstance* dragger) { objBodyDragger_Step(dragger, dragger); }
    static double State(gml::GMLInstance* d) { return Var(d, VariableId::drag_state); }
    static size_t Drops()
    {
        size_t n = 0;
        script::with_object(ObjectId::objTrailMark, [&n](gml::GMLInstance*) { ++n; });
        return n;
    }
};

class TalkersRoom : public DialogueWorld {
protected:
    explicit TalkersRoom(std::span<const qwv2::SubsystemTablesFunction> controller = kBaseSubsystems,
                         std::span<const qwv2::SubsystemTablesFunction> subsystems = kDialogueSubsystems)
        : DialogueWorld(controller, subsystems)
    {
    }
    // Ticks, pressing through every dialogue shown, until the test holds
    // (at most `limit` ticks); the dialogue numbers started on the way,
    // read from the caller's counter as each controller appears.
    template <class Done>
    std::vector<double> TalkThrough(gml::GMLInstance* talker, VariableId counter, Done done, int limit = 2000)
    {
        std::vector<double> started;
        double last = 0;
        for (int tick = 0; tick < limit && !done(); ++tick) {
            Tick(Talking());
            const double dialogue = DialogueId();
            if (dialogue != 0 && dialogue != last) started.push_back(Var(talker, counter) - 1);
            last = dialogue;
        }
        return started;
    }
    // The id of the dialogue controller shown, 0 without one (a new
    // controller may take the record the last one left).
    static double DialogueId() { return Talking() ? script::get(Dialogue(), Builtin::id) : 0; }
    static gml::GMLInstance* Player(double x, double y) { return PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 1); }
    static double Angle(gml::GMLInstance* i) { return script::get(i, Builtin::image_angle); }
};

constexpr double kMarkX = 300, kMarkY = 300;

class VisitorSceneRoom : public DialogueWorld {
protected:
    explicit VisitorSceneRoom(std::span<const qwv2::SubsystemTablesFunction> controller = kBaseSubsystems,
                              std::span<const qwv2::SubsystemTablesFunction> subsystems = kDialogueSubsystems)
        : DialogueWorld(controller, subsystems)
    {
    }
    void SetUp() override
    {
        DialogueWorld::SetUp();
        if (HasFatalFailure()) return;
        Enter(ToIndex(RoomId::room_190));
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_27), ToIndex(SoundId::sound_108),
                                              ToIndex(SoundId::sound_131), ToIndex(SoundId::sound_79)}));
        Set(GlobalSlot::camera_top, 0);
        Set(VariableId::transition_closing, 0);
        Set(VariableId::transition_angle, 180);
    }
    // The room's cast, without the one named (objPlayerParent: none left out).
    static void PlaceCast(ObjectId without)
    {
        const struct {
            ObjectId object;
            double x, y;
        } cast[] = {{ObjectId::object_714, kMarkX, kMarkY},
                    {ObjectId::objPuffingIdler, 200, 200},
                    {ObjectId::object_1606, 250, 320},
                    {ObjectId::object_1607, 350, 320},
                    {ObjectId::objScenePlayerFigure, 300, 360}};
        for (const auto& member : cast)
            if (member.object != without) Put(member.object, member.x, member.y);
    }
    static gml::GMLInstance* Visitor() { return script::first_instance(ObjectId::objPopInFigure); }
    static double State(gml::GMLInstance* d) { return Var(d, VariableId::scene_step); }
    static double Next(gml::GMLInstance* d) { return Var(d, VariableId::cutscene_talk_next); }
    static bool Shows(gml::GMLInstance* i, SpriteId sprite)
    {
        return script::get(i, Builtin::sprite_index) == ToIndex(sprite);
    }
    // Ticks, pressing through every dialogue shown, until the closing has
    // begun (at most `limit` ticks); the dialogues started and the states
    // passed, in order.
    struct Run {
        std::vector<double> dialogues, states;
        int ticks = 0;
    };
    Run RunToClosing(gml::GMLInstance* director, int limit = 6000)
    {
        Run run;
        double shown = 0;
        for (; run.ticks < limit && Get(VariableId::transition_closing) == 0; ++run.ticks) {
            Tick(Talking());
            if (run.states.empty() || run.states.back() != State(director)) run.states.push_back(State(director));
            const double id = Talking() ? script::get(Dialogue(), Builtin::id) : 0;
            if (id != 0 && id != shown) run.dialogues.push_back(Next(director) - 1);
            shown = id;
        }
        return run;
    }
};

constexpr int kSceneDraws = 2000;

class ScenePropsRoom : public DialogueWorld {
protected:
    explicit ScenePropsRoom(std::span<const qwv2::SubsystemTablesFunction> controller = kBaseSubsystems,
                            std::span<const qwv2::SubsystemTablesFunction> subsystems = kDialogueSubsystems)
        : DialogueWorld(controller, subsystems)
    {
    }
    static int32_t Alarm(gml::GMLInstance* i, int32_t n) { return gml::instance_alarm_steps(i->alarms, n); }
    static std::vector<gml::GMLInstance*> All(ObjectId object)
    {
        std::vector<gml::GMLInstance*> all;
        script::with_object(object, [&all](gml::GMLInstance* i) { all.push_back(i); });
        return all;
    }
};

constexpr double kDirectorX = 280, kDirectorY = 340;
constexpr double kTargetX = 360, kTargetY = 340;

class TalkSceneRoom : public DialogueWorld {
protected:
    explicit TalkSceneRoom(std::span<const qwv2::SubsystemTablesFunction> controller = kBaseSubsystems,
                           std::span<const qwv2::SubsystemTablesFunction> subsystems = kDialogueSubsystems)
        : DialogueWorld(controller, subsystems)
    {
    }
    void SetUp() override
    {
        DialogueWorld::SetUp();
        if (HasFatalFailure()) return;
        Enter(ToIndex(RoomId::room_172));
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_27), ToIndex(SoundId::sound_108),
                                              ToIndex(SoundId::sound_131), ToIndex(SoundId::sndFinalCue)}));
        Set(GlobalSlot::view_turn_mode, 0);
        Set(GlobalSlot::objective_stage, 0);
    }
    static gml::GMLInstance* Player(double x, double y) { return PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 1); }
    static gml::GMLInstance* Director() { return Put(ObjectId::objTalkSceneDirector, kDirectorX, kDirectorY); }
    static gml::GMLInstance* Target()
    {
        gml::GMLInstance* target = Put(ObjectId::objTalkSceneClickTarget, kTargetX, kTargetY);
        script::set(target, Builtin::sprite_index, ToIndex(SpriteId::sprite_2228));
        return target;
    }
    static gml::GMLInstance* Walker(double x, double y) { return Put(ObjectId::objPuffingCompanion, x, y); }
    static double State(gml::GMLInstance* director) { return Var(director, VariableId::scene_step); }
    static double Frame(gml::GMLInstance* i) { return script::get(i, Builtin::image_index); }
    static bool Shows(gml::GMLInstance* i, SpriteId sprite)
    {
        return script::get(i, Builtin::sprite_index) == ToIndex(sprite);
    }
    static void Click(gml::GMLInstance* target)
    {
        Fire(target, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbLeft);
    }
    // Ticks, pressing through every dialogue shown, until the director
    // reaches the state (at most `limit` ticks); the dialogue numbers
    // started on the way and the states passed, in order.
    struct Run {
        std::vector<double> dialogues;
        std::vector<double> states;
        bool reached = false;
    };
    Run RunTo(gml::GMLInstance* director, double state, int limit = 4000)
    {
        Run run;
        double shown = 0;
        for (int tick = 0; tick < limit; ++tick) {
            if (State(director) == state) {
                run.reached = true;
                break;
            }
            Tick(Talking());
            if (run.states.empty() || run.states.back() != State(director)) run.states.push_back(State(director));
            const double id = Talking() ? script::get(Dialogue(), Builtin::id) : 0;
            if (id != 0 && id != shown) run.dialogues.push_back(DialogueNumber(director));
            shown = id;
        }
        run.reached = run.reached || State(director) == state;
        return run;
    }
    // The dialogue the director started last: 0 to 2 are its state less 1,
    // 3 and 4 its state less 5.
    static double DialogueNumber(gml::GMLInstance* director)
    {
        const double state = State(director);
        return state <= 3 ? state - 1 : state - 5;
    }
};

}  // namespace cutscenerooms
