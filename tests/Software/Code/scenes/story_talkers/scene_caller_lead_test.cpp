// The walk-out scene's caller with the real dialogue controller: the way in
// from 64 pixels above its place to (232, 184) and the camera on the pair
// up to the step that reaches the prop, beside the resident after; the
// work, every step on the frame prop nearest at that moment; the twelve
// dialogues; the work backwards sending off only a waiting partner; the way
// out (45 degrees while it climbs and moves right, 90 while it only climbs)
// to y -48; the pushed props (only while it overlaps them, slowing by 0.15
// a step); and, one row each, a scene without its partner, resident or prop.
#include <cmath>

#include "runekiln/lib/builtins/MathBuiltins.h"
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables scene_actors_figures_registrations();
SubsystemTables static_props_shared_users_registrations();
SubsystemTables story_talkers_registrations();
}  // namespace qwv2

namespace scene_caller_lead_test {

using namespace talkworld;

constexpr double kPlaceX = 480, kPlaceY = 0;

constexpr qwv2::SubsystemTablesFunction kSceneCallerHomes[] = {&qwv2::scene_actors_figures_registrations,
                                                               &qwv2::static_props_shared_users_registrations,
                                                               &qwv2::story_talkers_registrations};

class SceneCaller : public TalkWorld {
protected:
    SceneCaller() : TalkWorld(kSceneCallerHomes) {}
    static gml::GMLInstance* Lead() { return Put(ObjectId::objSceneCallerLead, kPlaceX, kPlaceY); }
    static gml::GMLInstance* Partner(double x, double y) { return Put(ObjectId::objPathWalkerPartner, x, y); }
    static gml::GMLInstance* Resident(double x, double y) { return Put(ObjectId::objWalkOutPlayer, x, y); }
    static gml::GMLInstance* FrameProp(double x, double y)
    {
        gml::GMLInstance* prop = Put(ObjectId::objWalkOutPropA, x, y);
        script::set(prop, Builtin::image_speed, 0);
        script::set(prop, Builtin::image_index, 0);
        return prop;
    }
    static double Frame(gml::GMLInstance* i) { return Var(i, Builtin::image_index); }
    static double Angle(gml::GMLInstance* i) { return Var(i, Builtin::image_angle); }
    // Ticks until the caller's state is `state` (at most `limit`); the ticks,
    // or -1.
    static int TicksToState(gml::GMLInstance* lead, double state, int limit)
    {
        return TicksUntil([&] { return State(lead) == state; }, limit);
    }
};

TEST_F(SceneCaller, ItComesInToThePropAndTheCameraLeavesThePairOnlyAfterThatStep)
{
    gml::GMLInstance* lead = Lead();
    EXPECT_EQ(Y(lead), kPlaceY - 64) << "it starts 64 pixels above its place";
    EXPECT_EQ(State(lead), 0);
    EXPECT_EQ(Var(lead, VariableId::talk_count), 12);
    EXPECT_EQ(Var(lead, Builtin::image_speed), 0);
    // The partner far left, the resident far right: the camera's way tells
    // which it follows.
    Partner(40, 184);
    Resident(600, 300);
    FrameProp(208, 200);

    // Each leg ends in the step the next begins: the next leg's move is
    // made in that step too.
    Tick(false);
    EXPECT_EQ(Y(lead), -62);
    EXPECT_EQ(Angle(lead), 270);
    ASSERT_GT(TicksToState(lead, 1, 200), 0);
    EXPECT_EQ(Y(lead), 32);
    EXPECT_EQ(X(lead), kPlaceX - 2);
    EXPECT_EQ(Angle(lead), 180);
    ASSERT_GT(TicksToState(lead, 2, 200), 0);
    EXPECT_EQ(X(lead), 399) << "from x 400";
    EXPECT_EQ(Y(lead), 33);
    EXPECT_EQ(Angle(lead), 225);
    ASSERT_GT(TicksToState(lead, 3, 200), 0);
    EXPECT_EQ(X(lead), 287) << "from (288, 144), both reached in one step";
    EXPECT_EQ(Y(lead), 145);
    EXPECT_EQ(Angle(lead), 225);

    // On to the spot; the step that reaches it still pulls toward the pair.
    double lastViewX = ViewX();
    int arrived = -1;
    for (int tick = 1; tick <= 200 && arrived < 0; ++tick) {
        lastViewX = ViewX();
        Tick(false);
        if (State(lead) == 4) arrived = tick;
    }
    ASSERT_GT(arrived, 0);
    EXPECT_EQ(X(lead), 232);
    EXPECT_EQ(Y(lead), 184);
    EXPECT_EQ(Var(lead, Builtin::sprite_index), ToIndex(SpriteId::sprite_3643));
    EXPECT_EQ(Frame(lead), 0.125) << "frame 0 of the work, then one walking step";
    EXPECT_EQ(Var(lead, VariableId::step_cycle), 0.2);
    EXPECT_EQ(Var(lead, VariableId::wait_steps), 19) << "the wait starts counting in that step";
    EXPECT_LT(ViewX(), lastViewX) << "toward the pair on the left";
    lastViewX = ViewX();
    Tick(false);
    EXPECT_GT(ViewX(), lastViewX) << "beside the resident on the right from the next step";
}

TEST_F(SceneCaller, TheWorkSetsTheNearestPropEveryStepAndTheTalkRunsTwelveDialogues)
{
    EnterWithDialogues(12);
    gml::GMLInstance* lead = Lead();
    Partner(40, 184);
    Resident(600, 300);
    gml::GMLInstance* near = FrameProp(214, 186);
    gml::GMLInstance* far = FrameProp(150, 186);
    ASSERT_GT(TicksToState(lead, 4, 600), 0);
    // The turn toward (208, 186), at most 5 degrees a step, during the wait.
    const double toward = gml::point_direction(232, 184, 208, 186);
    EXPECT_NEAR(Angle(lead), toward, 1e-9) << "within 5 degrees of 180 it is there at once";
    script::set(lead, Builtin::image_angle, 90);
    Tick(false);
    EXPECT_EQ(Angle(lead), 95);
    ASSERT_GT(TicksUntil([&] { return Frame(lead) > 2; }, 100), 0);
    EXPECT_EQ(Frame(near), 3) << "past frame 2 the nearest prop shows frame 3";
    EXPECT_EQ(Frame(far), 0);
    // Now the other prop is the nearer one: it is set in the next step.
    MoveTo(far, 230, 186);
    script::set(near, Builtin::image_index, 0);
    Tick(false);
    EXPECT_EQ(Frame(far), 3);
    EXPECT_EQ(Frame(near), 0);

    ASSERT_GT(AnswerUntil([&] { return State(lead) == 7; }), 0);
    EXPECT_EQ(dialogues_, 12);
    EXPECT_EQ(Var(lead, VariableId::talk_index), 12);
    EXPECT_EQ(Frame(far), 2) << "the work backwards leaves the prop at frame 2";
    EXPECT_EQ(Var(lead, Builtin::sprite_index), ToIndex(SpriteId::sprite_3641));
}

TEST_F(SceneCaller, TheWorkBackwardsSendsOffOnlyAWaitingPartnerAndTheResidentStarts)
{
    struct Case {
        const char* name;
        double partnerState, partnerAfter;
        double partnerX;  // one still coming in is far enough out to keep walking
    };
    const Case cases[] = {
        {"a waiting partner", 4, 5, 240},
        {"one still coming in", 3, 3, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* lead = Lead();
        gml::GMLInstance* partner = Partner(c.partnerX, 160);
        gml::GMLInstance* resident = Resident(400, 180);
        MoveTo(lead, 232, 184);
        SetVar(lead, VariableId::scene_state, 6);
        script::set(lead, Builtin::image_index, 0.3);
        SetVar(partner, VariableId::scene_state, c.partnerState);
        Tick(false);
        EXPECT_EQ(State(partner), c.partnerAfter);
        EXPECT_EQ(State(resident), 0) << "not while the work runs backwards";
        ASSERT_GT(TicksToState(lead, 7, 10), 0);
        EXPECT_EQ(State(resident), 1);
        if (c.partnerState != 4) {
            EXPECT_EQ(State(partner), c.partnerState) << "left alone throughout";
        }
        for (ObjectId o : {ObjectId::objSceneCallerLead, ObjectId::objPathWalkerPartner, ObjectId::objWalkOutPlayer})
            DestroyAll(o);
        Flush();
    }
}

TEST_F(SceneCaller, TheWayOutFaces45WhileItClimbsAndMovesRightAnd90WhileItOnlyClimbs)
{
    gml::GMLInstance* lead = Lead();
    MoveTo(lead, 232, 184);
    SetVar(lead, VariableId::scene_state, 7);
    Tick(false);
    EXPECT_EQ(X(lead), 233);
    EXPECT_EQ(Y(lead), 183);
    EXPECT_EQ(Angle(lead), 45);
    MoveTo(lead, 400, 100);
    Tick(false);
    EXPECT_EQ(Angle(lead), 90) << "at x 400 it only climbs";
    EXPECT_EQ(X(lead), 400);
    ASSERT_GT(TicksToState(lead, 10, 400), 0);
    EXPECT_EQ(X(lead), 464);
    EXPECT_EQ(Y(lead), -48) << "above the room";
    EXPECT_EQ(Angle(lead), 90);
    const double legs = Var(lead, VariableId::step_cycle);
    Ticks(5);
    EXPECT_EQ(Var(lead, VariableId::step_cycle), legs) << "it rests";
    EXPECT_EQ(Y(lead), -48);
}

TEST_F(SceneCaller, APushablePropSlidesOnlyWhileItOverlapsTheCaller)
{
    gml::GMLInstance* lead = Lead();
    MoveTo(lead, 300, 100);
    SetVar(lead, VariableId::scene_state, 10);
    gml::GMLInstance* touched = Put(ObjectId::objWalkOutPropB, 306, 100);
    gml::GMLInstance* apart = Put(ObjectId::objWalkOutPropB, 340, 100);
    Tick(false);
    EXPECT_EQ(Var(touched, Builtin::direction), 320);
    EXPECT_EQ(Var(touched, Builtin::speed), 1.5);
    EXPECT_EQ(gml::value_number(touched->Slot(gml::kVarFriction)), 0.15);
    EXPECT_EQ(Var(apart, Builtin::speed), 0);
    // Out of reach it is pushed no more and slows by 0.15 in each motion
    // pass.
    MoveTo(touched, 400, 300);
    gml::CollisionManager::Get().StepPass();
    EXPECT_NEAR(Var(touched, Builtin::speed), 1.35, 1e-9);
    Tick(false);
    EXPECT_NEAR(Var(touched, Builtin::speed), 1.35, 1e-9) << "not pushed again";
    gml::CollisionManager::Get().StepPass();
    EXPECT_NEAR(Var(touched, Builtin::speed), 1.2, 1e-9);
}

// What the scene reads of a partner, resident or prop it lacks is skipped;
// the caller goes on through its sequence.
TEST_F(SceneCaller, AScenePartnerTheRoomLacksSkipsOnlyWhatReadsIt)
{
    struct Case {
        const char* name;
        bool partner, resident, prop;
    };
    const Case cases[] = {
        {"no partner", false, true, true},
        {"no resident", true, false, true},
        {"no frame prop", true, true, false},
    };
    const int32_t quiet = RoomWithoutDialogues();
    ASSERT_GE(quiet, 0);
    Enter(quiet);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* lead = Lead();
        gml::GMLInstance* partner = c.partner ? Partner(240, 160) : nullptr;
        if (partner != nullptr) SetVar(partner, VariableId::scene_state, 4);
        gml::GMLInstance* resident = c.resident ? Resident(400, 180) : nullptr;
        gml::GMLInstance* prop = c.prop ? FrameProp(214, 186) : nullptr;
        const double viewX = ViewX();
        Tick(false);
        if (!c.partner) {
            EXPECT_EQ(ViewX(), viewX) << "no pair to follow: the camera stays";
        }
        const int ended = TicksToState(lead, 10, 4000);
        ASSERT_GT(ended, 0) << "the room's lack of dialogues skips the talk; state " << State(lead) << " at ("
                            << X(lead) << ", " << Y(lead) << ") talk " << Var(lead, VariableId::talk_index);
        if (partner != nullptr) {
            EXPECT_GE(State(partner), 5) << "sent off from its wait; its own step then walks it out";
        }
        if (resident != nullptr) {
            EXPECT_EQ(State(resident), 1);
        }
        if (prop != nullptr) {
            EXPECT_EQ(Frame(prop), 2);
        }
        for (ObjectId o : {ObjectId::objSceneCallerLead, ObjectId::objPathWalkerPartner, ObjectId::objWalkOutPlayer,
                           ObjectId::objWalkOutPropA})
            DestroyAll(o);
        Flush();
        PutView(0, 0);
    }
}

}  // namespace scene_caller_lead_test
