// The per-room questions: place names, level exits, the exit pointer, the
// HUD, a room feature and the restart prompt, each over a table of rooms
// and the flags and instances its rules read.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "runekiln/lib/value/GMLValue.h"

namespace choicetest {
namespace {

using Question = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

// The fixture enters a room, writes the values a rule reads, and calls the rule as a script. The
// helpers turn the script's result, or the text it leaves on the caller, into plain C++ values.
class RoomChoicesTest : public LevelRoom {
protected:
    // Runs one question and returns its result as a number, so a yes or no answer compares with
    // 1.0 or 0.0. The second instance argument stays the preset's self_ even when a test passes
    // its own caller; only the first one changes.
    double Ask(Question question, gml::GMLInstance* self = nullptr)
    {
        Value result;
        question(result.out(), self ? self : self_.get(), self_.get());
        return result.Number();
    }
    // Reads the name back from the preset instance, where street_names leaves it. A value that
    // holds no text comes back as a marker and not as an empty string, so "nothing written" and
    // "empty name written" look different in a failure.
    std::string LocationName()
    {
        gml::GMLValue* name = Variable(self_.get(), VariableId::location_name);
        TxString* text = gml::value_text(name);
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }
};

// --- street_names --------------------------------------------------------------------

// The rooms of each place name: both sets give the same text, and no two
// names share a text.
const std::vector<std::vector<int32_t>> kPlaceRooms = {
    {89, 323},  {115, 338}, {92, 326},  {11, 311},  {122, 352}, {173, 212}, {125, 372},
    {110, 321}, {69, 315},  {136, 375}, {14, 329},  {58, 313},  {127, 365}, {131, 358},
    {134, 366}, {88, 258},  {217, 378}, {185, 344}, {139},      {291},
};

// Two checks run side by side: the rooms within a row must agree on a text, and the rows must
// differ from each other. Rows with a single room, 139 and 291, only take part in the second.
TEST_F(RoomChoicesTest, EveryPlaceNameBelongsToItsRooms)
{
    // Maps each text to the row that first produced it, so a clash can report both rows.
    std::map<std::string, size_t> seen;
    for (size_t row = 0; row < kPlaceRooms.size(); ++row) {
        std::string text;
        for (int32_t room : kPlaceRooms[row]) {
            SCOPED_TRACE(room);
            // A number replaces the name before each room. Without this, a rule that answered 1
            // but wrote nothing would pass on the text left by the previous room.
            gml::value_set_real(Variable(self_.get(), VariableId::location_name), 0);
            EnterRoom(room);
            EXPECT_EQ(Ask(&street_names), 1.0);
            // The first room of a row supplies the reference text; the room after it is compared
            // with that.
            if (text.empty()) text = LocationName();
            EXPECT_EQ(LocationName(), text) << "both sets of a name give its text";
        }
        EXPECT_FALSE(text.empty());
        EXPECT_LE(text.size(), 30u);
        // emplace refuses a key that is already there and keeps the older row, so seen[text] in
        // the message still gives the earlier owner. Both numbers are printed from 1: row index
        // 18, room 139, is reported as name 19.
        EXPECT_TRUE(seen.emplace(text, row).second)
            << "names " << seen[text] + 1 << " and " << row + 1 << " share " << text;
    }
    // The loop ended in another row's room, so room 139 is entered and asked again before its text
    // is examined.
    EnterRoom(139);
    Ask(&street_names);
    EXPECT_NE(LocationName().find('#'), std::string::npos) << "name 19 is split over two lines";
}

TEST_F(RoomChoicesTest, ARoomWithoutAPlaceNameLeavesTheNameAlone)
{
    // None of these rooms is in kPlaceRooms. Room 90 lies right after 89, which has a name, and
    // 386 lies above the highest listed room, 378.
    for (int32_t room : {1, 0, 90, 386}) {
        // The text is seeded again on each pass, so a write in one room cannot be mistaken for a
        // write in the next.
        gml::value_set_string(Variable(self_.get(), VariableId::location_name), TxString("before"));
        EnterRoom(room);
        EXPECT_EQ(Ask(&street_names), 0.0) << room;
        EXPECT_EQ(LocationName(), "before") << room;
    }
}

// --- level_exit_allowed ----------------------------------------------------------------

struct ExitCase {
    const char* name;
    int32_t room;
    // The side of the room the exit lies on: x is -1 for left and 1 for right, y is -1 for top and
    // 1 for bottom, and 0 means neither. They are written on the exit instance itself.
    double sideX, sideY;
    // Written to the three exit_flag globals in each case, also when 0, so a flag set by one case
    // does not reach the next.
    double flagA, flagB, flagC;
    bool collectible, pickup;
    // Three states are needed because a quiet talk point (0) and an absent one (-1) are different
    // inputs, though room 84 allows the exit for both.
    int talkFlag;  // -1: no talk point
    double allowed;
};

// Most rules appear as neighbouring rows that differ in one input. In room 92 the right side is
// refused with flag a at 0 and allowed at 1, while the left side is allowed at 0; room 293 turns
// flag a round and refuses the right side when it is 1. Room 93 has a collectible, a pickup and a
// talking point all present and still allows the exit, which ties those conditions to their own
// rooms.
const ExitCase kExitCases[] = {
    {"92: right side without flag a", 92, 1, 0, 0, 0, 0, false, false, -1, 0},
    {"92: right side with flag a", 92, 1, 0, 1, 0, 0, false, false, -1, 1},
    {"92: left side without flag a", 92, -1, 0, 0, 0, 0, false, false, -1, 1},
    {"95: a collectible is left", 95, 0, 0, 0, 0, 0, true, false, -1, 0},
    {"95: nothing left", 95, 0, 0, 0, 0, 0, false, false, -1, 1},
    {"120: top without flag b", 120, 0, -1, 0, 0, 0, false, false, -1, 0},
    {"120: bottom without flag b", 120, 0, 1, 0, 0, 0, false, false, -1, 1},
    {"293: right side with flag a", 293, 1, 0, 1, 0, 0, false, false, -1, 0},
    {"293: right side without flag a", 293, 1, 0, 0, 0, 0, false, false, -1, 1},
    {"293: bottom without flag c", 293, 0, 1, 0, 0, 0, false, false, -1, 0},
    {"293: bottom with flag c", 293, 0, 1, 0, 0, 1, false, false, -1, 1},
    {"294: left side", 294, -1, 0, 1, 1, 1, false, false, -1, 0},
    {"294: right side, pickup present", 294, 1, 0, 0, 0, 0, false, true, -1, 0},
    {"294: right side, no pickup", 294, 1, 0, 0, 0, 0, false, false, -1, 1},
    {"84: talk point talking", 84, 0, 0, 0, 0, 0, false, false, 1, 0},
    {"84: talk point quiet", 84, 0, 0, 0, 0, 0, false, false, 0, 1},
    {"84: no talk point does not block", 84, 0, 0, 0, 0, 0, false, false, -1, 1},
    {"326: right side without flag a", 326, 1, 0, 0, 0, 0, false, false, -1, 0},
    {"328: a collectible is left", 328, 0, 0, 0, 0, 0, true, false, -1, 0},
    {"375: right side without flag a", 375, 1, 0, 0, 0, 0, false, false, -1, 0},
    {"356: top without flag b", 356, 0, -1, 0, 0, 0, false, false, -1, 0},
    {"368: right side with flag a", 368, 1, 0, 1, 0, 0, false, false, -1, 0},
    {"369: pickup present", 369, 0, 0, 0, 0, 0, false, true, -1, 0},
    {"another room, any side", 93, 1, -1, 0, 0, 0, true, true, 1, 1},
    {"another room, other sides", 2, -1, 1, 1, 1, 1, false, false, -1, 1},
};

TEST_F(RoomChoicesTest, LevelExitsFollowTheirRoomsRule)
{
    // All cases share one fixture, so each must leave no instance behind for the next one.
    for (const ExitCase& c : kExitCases) {
        SCOPED_TRACE(c.name);
        EnterRoom(c.room);
        SetGlobal(GlobalSlot::exit_flag_a, c.flagA);
        SetGlobal(GlobalSlot::exit_flag_b, c.flagB);
        SetGlobal(GlobalSlot::exit_flag_c, c.flagC);
        if (c.collectible) Create(ObjectId::objClearRoomCollectible);
        if (c.pickup) Create(ObjectId::objCharacterPickup);
        // Only 0 and above create the talk point; -1 leaves the room without one.
        if (c.talkFlag >= 0)
            gml::value_set_real(Variable(Create(ObjectId::objTalkPoint), VariableId::talk_flag), c.talkFlag);
        // The exit is created for each case because the rule is asked with the exit as its caller
        // and reads the side from it.
        gml::GMLInstance* exit = Create(ObjectId::objLevelExitTrigger);
        // A null exit ends the test here, before the side values are written through it.
        ASSERT_NE(exit, nullptr);
        gml::value_set_real(Variable(exit, VariableId::exit_side_x), c.sideX);
        gml::value_set_real(Variable(exit, VariableId::exit_side_y), c.sideY);
        EXPECT_EQ(Ask(&level_exit_allowed, exit), c.allowed);
        // Without this the collectible from the first case of room 95 would still be there for
        // "95: nothing left", which expects the exit to be allowed.
        for (ObjectId kind : {ObjectId::objClearRoomCollectible, ObjectId::objCharacterPickup, ObjectId::objTalkPoint,
                              ObjectId::objLevelExitTrigger})
            Clear(kind);
    }
}

// --- plain room lists ---------------------------------------------------------------------

struct RoomAnswer {
    int32_t room;
    double answer;
};

TEST_F(RoomChoicesTest, TheExitPointerIsMissingInItsRooms)
{
    // The two possible answers are 0 and 285. Room 246 answers 285 between 245 and 250, which
    // answer 0, so the list cannot be replaced by one range over them; 256, 300 and 85 do the same
    // just after 255, 299 and 84.
    const RoomAnswer kCases[] = {{65, 0},    {232, 0}, {238, 0},   {245, 0}, {246, 285}, {250, 0}, {255, 0},
                                 {256, 285}, {299, 0}, {300, 285}, {2, 285}, {84, 0},    {85, 285}};
    for (const RoomAnswer& c : kCases) {
        EnterRoom(c.room);
        EXPECT_EQ(Ask(&room_based_sprite_choice), c.answer) << c.room;
    }
}

TEST_F(RoomChoicesTest, TheScoreTextsAreHiddenInTheirRooms)
{
    // The rooms sit on the edges of the hidden groups. For example 167 and 171 answer 0 while
    // their outer neighbours 166 and 172 answer 1, so a bound moved by one room fails here.
    const RoomAnswer kCases[] = {{2, 0},   {8, 0},   {3, 1},   {166, 1}, {167, 0}, {171, 0}, {172, 1}, {211, 0},
                                 {216, 0}, {217, 1}, {283, 0}, {288, 0}, {289, 1}, {302, 0}, {303, 1}};
    for (const RoomAnswer& c : kCases) {
        EnterRoom(c.room);
        EXPECT_EQ(Ask(&hud_score_shown), c.answer) << c.room;
    }
}

TEST_F(RoomChoicesTest, ARoomFeatureIsOffInTwoRoomsAndOnTheWayToAThird)
{
    // The next room matters in room 182 alone among these cases: 235 gives 0 and 234 gives 1. Room
    // 181 with the same next room 235 gives 1, so neither value decides without the other.
    const struct {
        int32_t room;
        double nextRoom;
        double answer;
    } kCases[] = {{233, 0, 0}, {237, 0, 0}, {182, 235, 0}, {182, 234, 1}, {181, 235, 1}, {2, 235, 1}};
    for (const auto& c : kCases) {
        EnterRoom(c.room);
        // Set in each case, since the global would otherwise keep the 235 of an earlier row.
        SetGlobal(GlobalSlot::next_room, c.nextRoom);
        EXPECT_EQ(Ask(&room_feature_allowed), c.answer) << c.room << " next " << c.nextRoom;
    }
}

// --- hud_weapon_shown ---------------------------------------------------------------------

struct WeaponCase {
    const char* name;
    int32_t room;
    bool player;
    // The stage is written on the scene object, so -1 means that there is no object to carry one.
    int sceneStage;  // -1: no scene object
    bool sceneChild;
    double shown;
};

// Room 212 shows the weapon only with a playable character, and a scene that exists must be at
// stage 1 and have no child object; an absent scene does not block. Room 10 has neither player nor
// scene and still answers 1, so the need for a player belongs to room 212. The listed rooms answer
// 0 although their player and scene would satisfy room 212.
const WeaponCase kWeaponCases[] = {
    {"212: player, stage 1, no child", 212, true, 1, false, 1},
    {"212: no playable character", 212, false, 1, false, 0},
    {"212: stage 2", 212, true, 2, false, 0},
    {"212: a child of the scene exists", 212, true, 1, true, 0},
    {"212: no scene object does not block", 212, true, -1, false, 1},
    {"first list", 9, true, 1, false, 0},
    {"first list range", 170, true, 1, false, 0},
    {"later list", 149, true, 1, false, 0},
    {"later list", 282, true, 1, false, 0},
    {"any other room", 10, false, -1, false, 1},
};

// Each case builds its player and scene from nothing and removes them again, because room 212
// comes up several times with opposite answers.
TEST_F(RoomChoicesTest, TheWeaponDisplayFollowsTheRoomAndTheScene)
{
    for (const WeaponCase& c : kWeaponCases) {
        SCOPED_TRACE(c.name);
        EnterRoom(c.room);
        if (c.player) Create(ObjectId::objPlayerWalkerTwin);
        if (c.sceneStage >= 0) gml::value_set_real(Variable(Create(kScriptedSceneA), VariableId::stage), c.sceneStage);
        if (c.sceneChild) Create(kScriptedSceneAChild);
        EXPECT_EQ(Ask(&hud_weapon_shown), c.shown);
        // The character is removed through its parent object, so this line need not change if a
        // case uses another playable character.
        Clear(ObjectId::objPlayerParent);
        // The case after the one with a child expects 1 in the same room, so both scene and child
        // have to be gone by then.
        for (gml::GMLInstance* scene : Instances(static_cast<ObjectId>(kScriptedSceneA))) gml::instance_destroy(scene);
        // Destroying an instance queues it; the flush takes it out before the next case looks for
        // a scene.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// --- restart_prompt_allowed ----------------------------------------------------------------

struct PromptCase {
    const char* name;
    int32_t room;
    bool bodyMaker;
    int scenePhase;  // -1: no ambush scene
    // Also tells whether a body is created at all: 0 makes a body with the flag clear, -1 makes
    // none, and room 2 answers 0 for the first and 1 for the second.
    int bodyFlag;    // -1: no dead body
    double bodySprite;
    bool frontEnd;
    double allowed;
};

// Several rows hold two conditions at once to fix which one wins. In room 133 sprite 2570 allows
// the prompt although the body's flag is 0, and 2571 refuses it although the flag is 1, so there
// the sprite decides. Room 360 still answers 1 with a front-end screen open, so its body rule
// comes before the screen check. In rooms 75 and 320 phases 1 and 5 refuse while 0 and 9 allow,
// and phase 5 in room 2 has no effect.
const PromptCase kPromptCases[] = {
    {"98", 98, false, -1, -1, 0, false, 0},
    {"231", 231, false, -1, -1, 0, false, 0},
    {"a body maker exists", 2, true, -1, -1, 0, false, 0},
    {"179", 179, false, -1, -1, 0, false, 0},
    {"133: the body is the one found", 133, false, -1, 0, 2570, false, 1},
    {"133: another body", 133, false, -1, 1, 2571, false, 0},
    {"133: no body", 133, false, -1, -1, 0, false, 0},
    {"360: the body is the one found", 360, false, -1, 0, 2570, true, 1},
    {"360: no body", 360, false, -1, -1, 0, false, 0},
    {"75: the ambush holds the player", 75, false, 5, -1, 0, false, 0},
    {"75: the ambush waits for R", 75, false, 9, -1, 0, false, 1},
    {"75: the ambush has not started", 75, false, 0, -1, 0, false, 1},
    {"75: no ambush scene does not block", 75, false, -1, -1, 0, false, 1},
    {"320: the ambush holds the player", 320, false, 1, -1, 0, false, 0},
    {"320: the ambush waits for R, a body with its flag", 320, false, 9, 1, 0, false, 1},
    {"a front-end screen", 2, false, -1, -1, 0, true, 0},
    {"no body", 2, false, -1, -1, 0, false, 1},
    {"a body whose flag is 0", 2, false, -1, 0, 0, false, 0},
    {"a body whose flag is set", 2, false, -1, 1, 0, false, 1},
    {"an ambush scene outside its rooms", 2, false, 5, -1, 0, false, 1},
};

// The rules overlap, so changing their order changes answers even if each rule stays as it is.
TEST_F(RoomChoicesTest, TheRestartPromptFollowsItsRulesInOrder)
{
    for (const PromptCase& c : kPromptCases) {
        SCOPED_TRACE(c.name);
        EnterRoom(c.room);
        if (c.bodyMaker) Create(kSceneActorBodyMaker);
        if (c.scenePhase >= 0)
            gml::value_set_real(Variable(Create(ObjectId::objAmbushScene), VariableId::phase), c.scenePhase);
        // Flag and sprite are both written on the new body, since rooms 133 and 360 go by the
        // sprite and room 2 by the flag.
        if (c.bodyFlag >= 0) {
            gml::GMLInstance* body = Create(ObjectId::objDeadBody);
            gml::value_set_real(Variable(body, VariableId::body_flag), c.bodyFlag);
            SetBuiltin(body, gml::kVarSpriteIndex, c.bodySprite);
        }
        // One screen stands for the whole group here; the test below goes through the four screens
        // one by one.
        if (c.frontEnd) Create(ObjectId::objStyleSelect);
        EXPECT_EQ(Ask(&restart_prompt_allowed), c.allowed);
        for (ObjectId kind : {ObjectId::objAmbushScene, ObjectId::objDeadBody, ObjectId::objStyleSelect}) Clear(kind);
        // A body maker left over would refuse the prompt in the following cases, including those
        // that expect 1.
        for (gml::GMLInstance* maker : Instances(static_cast<ObjectId>(kSceneActorBodyMaker)))
            gml::instance_destroy(maker);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// No room is entered, so this relies on the preset's starting room having no prompt rule that
// refuses.
TEST_F(RoomChoicesTest, EachFrontEndScreenHoldsThePrompt)
{
    for (ObjectId screen : {ObjectId::objCharacterSelect, ObjectId::objWeaponChoiceScreen, ObjectId::objLoadoutScreen,
                            ObjectId::objStyleSelect}) {
        Create(screen);
        EXPECT_EQ(Ask(&restart_prompt_allowed), 0.0) << ToIndex(screen);
        Clear(screen);
        // The answer must return to 1 once the screen is gone. This shows that the screen alone
        // caused the 0, and that the next screen starts from an allowed prompt.
        EXPECT_EQ(Ask(&restart_prompt_allowed), 1.0) << ToIndex(screen);
    }
}

}  // namespace
}  // namespace choicetest
