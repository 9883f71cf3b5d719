// The score pop-up, step by step: it counts itself into the combo and
// restarts the window (except in the two rooms where it removes itself at
// once), shows its sign from the first step, flashes once, thins out and
// ends after 39 steps or at the room's end. (Two pop-ups and the HUD's
// window between them are played in the whole game's combo_end_test.cpp.)
#include "tests/support/worlds/ScoreLevelWorld.h"
#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/results/ComboScorePopup.h"

namespace qwv2 {
SubsystemTables results_registrations();
}  // namespace qwv2

namespace combo_score_popup_test {

using namespace hudtest;

class ComboScorePopup : public ScoreLevelWorld {
protected:
    ComboScorePopup() : ScoreLevelWorld(kPopupSubsystems) {}
    static constexpr qwv2::SubsystemTablesFunction kPopupSubsystems[] = {&qwv2::base_registrations,
                                                                         &qwv2::results_registrations};

    static gml::GMLInstance* Make(double x = 120, double y = 80) { return Create(ObjectId::objComboScorePopup, x, y); }
    static double Of(gml::GMLInstance* popup, VariableId variable) { return gml::script::get(popup, variable); }
    static void Step(gml::GMLInstance* popup) { objComboScorePopup_Step(popup, popup); }
};

TEST_F(ComboScorePopup, CountsIntoTheComboExceptInTwoRooms)
{
    struct Case {
        int32_t room;
        bool made;
    };
    const Case cases[] = {{2, false}, {8, false}, {kPlainRoom, true}, {11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room);
        EnterRoom(c.room);
        Set(GlobalSlot::combo, 3);
        Set(GlobalSlot::combo_timer, 40);
        gml::GMLInstance* popup = Make();
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(Instances(ObjectId::objComboScorePopup).size(), c.made ? 1u : 0u);
        EXPECT_EQ(Get(GlobalSlot::combo), c.made ? 4 : 3);
        EXPECT_EQ(Get(GlobalSlot::combo_timer), c.made ? 180 : 40);
        if (c.made) {
            EXPECT_EQ(Of(popup, VariableId::wave_time), 90);
            EXPECT_EQ(Of(popup, VariableId::popup_ready), 0);
            // A sample text until the maker writes its own.
            const std::string sample = Text(gml::script::slot(popup, VariableId::popup_text));
            EXPECT_TRUE(sample.ends_with("X COMBO") || sample.ends_with("pts")) << sample;
        }
        DestroyAll(ObjectId::objComboScorePopup);
    }
}

TEST_F(ComboScorePopup, LifeStepByStep)
{
    gml::GMLInstance* popup = Make(120, 80);
    struct Expect {
        int step;  // after this many steps
        double phase, depth, layer, flash;
    };
    // The flash is full in the step the phase reaches 270 (the 19th) and
    // falls by 0.1 a step; repeated subtraction leaves a trace of it after
    // ten steps, which the clamp takes away in the eleventh.
    const Expect expected[] = {
        {1, 100, 0, 0, 0},      {9, 180, 5, 5, 0},   {18, 270, 10, 10, 0}, {19, 280, 10, 10, 1},
        {20, 290, 10, 10, 0.9}, {30, 390, 4, 10, 0}, {38, 470, 1, 10, 0},
    };
    int done = 0;
    for (const Expect& e : expected) {
        for (; done < e.step; ++done) Step(popup);
        SCOPED_TRACE(testing::Message() << "after step " << e.step);
        EXPECT_EQ(Of(popup, VariableId::popup_ready), 1);
        EXPECT_EQ(Of(popup, VariableId::wave_time), e.phase);
        EXPECT_EQ(Of(popup, VariableId::text_depth), e.depth);
        EXPECT_EQ(Of(popup, VariableId::i), e.layer);
        EXPECT_NEAR(Of(popup, VariableId::curtain_angle), e.flash, 1e-9);
        // The sign does not move.
        EXPECT_EQ(gml::script::get(popup, gml::script::Builtin::x), 120);
        EXPECT_EQ(gml::script::get(popup, gml::script::Builtin::y), 80);
    }
    Step(popup);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Instances(ObjectId::objComboScorePopup).empty());
}

TEST_F(ComboScorePopup, TheFlashRunsOutInTheEleventhStep)
{
    gml::GMLInstance* popup = Make();
    for (int i = 0; i < 29; ++i) Step(popup);
    EXPECT_GT(Of(popup, VariableId::curtain_angle), 0);
    EXPECT_LT(Of(popup, VariableId::curtain_angle), 1e-9);
    Step(popup);
    EXPECT_EQ(Of(popup, VariableId::curtain_angle), 0);
}

TEST_F(ComboScorePopup, RoomEndRemovesItWhateverItsPhase)
{
    gml::GMLInstance* popup = Make();
    for (int i = 0; i < 5; ++i) Step(popup);
    objComboScorePopup_RoomEnd(popup, popup);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Instances(ObjectId::objComboScorePopup).empty());
    EXPECT_EQ(Get(GlobalSlot::combo), 1);
    EXPECT_EQ(Get(GlobalSlot::combo_timer), 180);
}

}  // namespace combo_score_popup_test
