// The tutorial prompt: the line each rule of rooms 2 and 8 chooses and the
// stage it moves, one step at a time, through a whole run of the tutorial;
// the 72-pixel and 48-pixel distances; rules whose stage does not match;
// room 8's pad wording; the talk point that is missing; the flash of a new
// line, the timer and the change detection in other rooms; and the look of
// the box and the two copies of the line.
#include <functional>

#include "TutorialWorld.h"
#include "Software/Code/menus/hud/TutorialPrompt.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace tutorial_prompt_test {

using namespace hudtest;
namespace script = gml::script;

class TutorialPrompt : public TutorialWorld {
protected:
    // Runs one draw of the prompt with the controller as both instances. That single call chooses
    // the line, moves the stage, counts the timer and updates the flash, so the tests count frames
    // by counting these calls.
    void Frame()
    {
        Value ignored;
        tutorial_prompt_draw(ignored.out(), controller_, controller_);
    }
    std::string Line() { return Shown(VariableId::tutorial_text); }
    // The aim target is compared by instance id, not by pointer, so a test that locks on has to
    // store this number.
    static double Id(gml::GMLInstance* instance) { return script::get(instance, script::Builtin::id); }
    // Flushes the destroy queue at once, so the next frame's rules no longer find the instance.
    // Destroying alone would leave the removal pending.
    static void Remove(gml::GMLInstance* instance)
    {
        gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

TEST_F(TutorialPrompt, ARunOfTheTutorialShowsEachLineAndMovesOneStageAtATime)
{
    // Only x changes during the run, so distances are plain differences: the player at 100 is 100
    // pixels from the enemy at 200, and 300 from the weapon at 400.
    gml::GMLInstance* player = Place(ObjectId::objPlayerWithUseKey, 100, 100);
    gml::GMLInstance* enemy = Place(ObjectId::objPracticeEnemy, 200, 100);
    gml::GMLInstance* weapon = Place(ObjectId::objPracticeWeapon, 400, 100);
    gml::GMLInstance* talk = Place(ObjectId::objTalkPoint, 500, 100);
    // A talk point that exists but is not enabled holds the run at stage 6 with the line CLEAR. A
    // later step enables it to let the stage reach 7.
    script::set(talk, VariableId::talk_enabled, 0);
    // Filled in by one step and removed by the next. The callbacks capture by reference, so the
    // steps work only in the order listed; the same holds for the two pointers declared below.
    gml::GMLInstance* downed = nullptr;
    // The room's other enemies, there from the start.
    gml::GMLInstance* guard = Place(ObjectId::objEnemyParent, 700, 100);
    gml::GMLInstance* interact = nullptr;
    gml::GMLInstance* target = nullptr;

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* line;
        double stage;
    };
    const Step steps[] = {
        {"far from the practice enemy", [] {}, "MOVE", 1},
        {"exactly 72 pixels away counts as near", [&] { script::set(player, script::Builtin::x, 128); }, "LINE 1", 2},
        {"the enemy knocked down",
         [&] {
             Remove(enemy);
             downed = Place(ObjectId::objEnemyDownedVariant, 200, 100);
         },
         "FINISH", 3},
        {"finished; exactly 48 pixels from the weapon is not near",
         [&] {
             Remove(downed);
             script::set(player, script::Builtin::x, 352);
         },
         "LOOK", 3},
        {"47 pixels from the weapon", [&] { script::set(player, script::Builtin::x, 353); }, "PICKUP", 3},
        {"the pad pointer held", [] { aim_state().touchPanActive = true; }, "PICKUP", 4},
        {"the weapon taken, the timer above 120",
         [&] {
             // Let go of the pointer again, since the aim state would otherwise carry the held
             // pointer into the following steps. The timer has lost at most seven frames from 240
             // by now, so it is still above 120 and the first wording, ATTACK, is due.
             aim_state().touchPanActive = false;
             Remove(weapon);
         },
         "ATTACK", 5},
        {"two corpses while an enemy is left",
         [&] {
             Place(ObjectId::objEnemyCorpse, 10, 10);
             Place(ObjectId::objEnemyCorpse, 20, 10);
         },
         "LINE 7", 6},
        {"no enemy left, the talk point not ready", [&] { Remove(guard); }, "CLEAR", 6},
        {"the talk point ready", [&] { script::set(talk, VariableId::talk_enabled, 1); }, "LINE 9", 7},
        {"room 8 with its interact target",
         [&] {
             // Changes the room in the middle of the run. The stage must carry over from 7 to 8,
             // and the player must survive the change, as the next step sets its sprite.
             EnterRoom(RoomId::room_8);
             interact = Place(ObjectId::objInteractTarget, 300, 300);
         },
         "LINE 15", 8},
        {"the target taken; armed, nothing locked on",
         [&] {
             Remove(interact);
             script::set(player, script::Builtin::sprite_index, ToIndex(SpriteId::sprite_14));
             target = Place(ObjectId::objPracticeTarget, 300, 200);
         },
         "LOCK ALT", 9},
        {"locked on", [&] { Set(GlobalSlot::aim_target, Id(target)); }, "FIRE", 10},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Exactly one frame per step, so a rule that advanced the stage twice, or two rules firing
        // in one frame, would show up as a wrong stage.
        Frame();
        EXPECT_EQ(Line(), step.line);
        EXPECT_EQ(Stage(), step.stage);
        // A frame normally lowers the timer by one, so reading 240 after the frame means that it
        // was reset or held, not just started high.
        if (step.stage == 8) {
            EXPECT_EQ(Get(VariableId::tutorial_timer), 240) << "held while the target exists";
        }
        // Checked on all steps, so the achievement must be absent up to stage 9 and appear
        // together with stage 10.
        EXPECT_EQ(Achieved(19), step.stage == 10);
    }
}

TEST_F(TutorialPrompt, RulesWhoseStageDoesNotMatchStillChooseTheirLine)
{
    struct Case {
        const char* what;
        double timer;  // before the frame, which lowers it by 1
        const char* line;
    };
    // The frame counts down before the line is chosen: 200 becomes 199 and gives ATTACK, 121
    // becomes 120 and gives THROW. The first wording therefore needs a timer strictly above 120.
    // From 0 the timer wraps to 240, which is above it again.
    const Case cases[] = {
        {"the weapon gone early, the timer above 120", 200, "ATTACK"},
        {"the timer at 121 counts down to 120: the second line", 121, "THROW"},
        {"the timer run out starts again at 240", 0, "ATTACK"},
    };
    Place(ObjectId::objEnemyParent, 700, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(VariableId::tutorial_timer, c.timer);
        Frame();
        EXPECT_EQ(Line(), c.line);
        // The line is chosen from the objects in the room, but the stage moves only from the
        // rule's own predecessor. At stage 0 the weapon rule speaks without advancing anything.
        EXPECT_EQ(Stage(), 0);
    }
}

TEST_F(TutorialPrompt, Room8ShowsThePlainLockLineWithAPadAndWhileTheTimerIsLow)
{
    EnterRoom(RoomId::room_8);
    // Starts where the interact target's rule would have left the run. Without it the lock rule
    // would still show its line but could not move the stage to 9.
    Set(GlobalSlot::tutorial_stage, 8);
    gml::GMLInstance* player = Place(ObjectId::objPlayerWithUseKey, 100, 100);
    script::set(player, script::Builtin::sprite_index, ToIndex(SpriteId::sprite_10));
    Place(ObjectId::objPracticeTarget, 300, 200);
    struct Case {
        const char* what;
        int32_t device;
        double timer;
        const char* line;
    };
    const Case cases[] = {
        {"keyboard, timer high", QWV2ActionMap::kDeviceKeyboard, 200, "LOCK ALT"},
        {"mouse, timer high", QWV2ActionMap::kDeviceMouse, 200, "LOCK ALT"},
        {"pad, timer high", QWV2ActionMap::kDeviceGamepad, 200, "LOCK"},
        {"keyboard, timer low", QWV2ActionMap::kDeviceKeyboard, 100, "LOCK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The device is set on the shared action map, and the frame copies it to the controller's
        // variable, which is checked below.
        QWV2ActionMap::Instance()->SetLastDevice(c.device);
        Set(VariableId::tutorial_timer, c.timer);
        Frame();
        EXPECT_EQ(Get(VariableId::input_device), c.device);
        EXPECT_EQ(Line(), c.line);
    }
    // The rule has now fired in four frames and moved the stage once. Reaching 10 needs a locked
    // target, which this test never sets.
    EXPECT_EQ(Stage(), 9);
    Frame();
    EXPECT_EQ(Stage(), 9) << "one step per rule firing";
}

TEST_F(TutorialPrompt, WithoutATalkPointTheLastRoomTwoRuleDoesNotApply)
{
    // Stage 6 is what the talk point's rule advances from, so the missing talk point is the one
    // thing that keeps the stage from moving to 7.
    Set(GlobalSlot::tutorial_stage, 6);
    Frame();
    EXPECT_EQ(Line(), "ATTACK") << "the weapon rule's line stands";
    EXPECT_EQ(Stage(), 6);
}

TEST_F(TutorialPrompt, ANewLineFlashesFromFullAndSwellsBackToItsSize)
{
    // The player stays 100 pixels from the enemy, beyond the 72 limit, so the line remains the
    // same in all frames and the flash is not started anew.
    Place(ObjectId::objPlayerWithUseKey, 100, 100);
    Place(ObjectId::objPracticeEnemy, 200, 100);
    Frame();
    EXPECT_EQ(Get(VariableId::prompt_flash), 1) << "a new line";
    // The frame that sets the flash to 1 does not lower it; the 0.05 steps begin with the next
    // frame.
    const double drawn[] = {0.95, 0.90, 0.85};
    for (double flash : drawn) {
        Frame();
        EXPECT_NEAR(Get(VariableId::prompt_flash), flash, 1e-9);
    }
    for (int i = 0; i < 17; ++i) Frame();
    EXPECT_LE(Get(VariableId::prompt_flash), 0) << "twenty subtractions";
    // Twenty subtractions of 0.05 do not land exactly on 0 in floating point, so a tiny negative
    // remainder is accepted.
    EXPECT_GT(Get(VariableId::prompt_flash), -1e-9);
    const double rest = Get(VariableId::prompt_flash);
    Frame();
    EXPECT_EQ(Get(VariableId::prompt_flash), rest) << "stays once run out";
}

TEST_F(TutorialPrompt, OtherRoomsDrawNothingButKeepTheTimerAndTheChangeDetection)
{
    EnterRoom(ToIndex(RoomId::room_2) + 1);
    Place(ObjectId::objPlayerWithUseKey, 100, 100);
    Place(ObjectId::objPracticeEnemy, 110, 100);
    // Pretends that a line was showing in the frame before, so that the empty line of this room
    // differs from it and sets the flash.
    SetText(controller_, VariableId::tutorial_text_prev, "LINE 1");
    Frame();
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(Get(VariableId::prompt_flash), 1) << "the line that showed counts as a change";
    EXPECT_EQ(Get(VariableId::tutorial_timer), 239);
    Set(VariableId::tutorial_timer, 0);
    Frame();
    EXPECT_EQ(Get(VariableId::tutorial_timer), 240) << "a cycle of 241 frames";
    EXPECT_EQ(Get(VariableId::prompt_flash), 1) << "nothing drawn, nothing fades";
    EXPECT_EQ(Stage(), 0);
}

TEST_F(TutorialPrompt, TheBoxFitsTheLineAndFadesFromRedWhileTheLineSwells)
{
    struct Case {
        const char* what;
        double flash, wave;
        double box, scale, shadow, text;
    };
    const Case cases[] = {
        {"full flash, wave 0", 1, 0, script::kRed, 1.1, script::kTeal,
         script::merge_colour(script::kWhite, script::kFuchsia, 0.5)},
        {"the second frame of a line, a period later", 0.95, 360,
         script::merge_colour(script::kBlack, script::kRed, 0.95), 1.095, script::kTeal,
         script::merge_colour(script::kWhite, script::kFuchsia, 0.5)},
        {"no flash, wave 180", 0, 180, script::kBlack, 1, script::kDkGray, script::kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qwv2::hud::TutorialPromptLook look = qwv2::hud::tutorial_prompt_look(c.flash, c.wave, 100, 640, 360);
        EXPECT_DOUBLE_EQ(look.left, 264);
        EXPECT_DOUBLE_EQ(look.right, 376);
        EXPECT_DOUBLE_EQ(look.top, 326);
        EXPECT_DOUBLE_EQ(look.bottom, 340);
        EXPECT_EQ(look.boxColour, c.box);
        // The scale is 1 plus a tenth of the flash: 0.95 gives 1.095.
        EXPECT_NEAR(look.scale, c.scale, 1e-12);
        EXPECT_EQ(look.shadowColour, c.shadow);
        EXPECT_EQ(look.textColour, c.text);
    }
}

}  // namespace tutorial_prompt_test
