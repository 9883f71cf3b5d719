// The stand-alone HUD display (object 308): its sample values from the
// create event, and the panels sliding in over 20 draws and holding while
// the pulse goes on; an ammunition value of -1 or below slides that panel
// out; the room's score HUD choice changes no slide.
#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/HudDisplay.h"

namespace hud_display_test {

using namespace hudtest;

class HudDisplay : public HudWorld {
protected:
    void SetUp() override
    {
        HudWorld::SetUp();
        if (HasFatalFailure()) return;
        display_ = Create(ObjectId::objHudDisplay, 0, 0);
        ASSERT_NE(display_, nullptr);
    }
    double Of(VariableId v) { return gml::script::get(display_, v); }
    void Draws(int n)
    {
        for (int i = 0; i < n; ++i) objHudDisplay_Draw(display_, display_);
    }
    gml::GMLInstance* display_ = nullptr;
};

TEST_F(HudDisplay, CreateFillsTheSampleValues)
{
    struct Case {
        VariableId variable;
        double value;
    };
    const Case cases[] = {
        {VariableId::ammo, 12},
        {VariableId::max_ammo, 24},
        {VariableId::score, 36000},
        {VariableId::combo, 12},
        {VariableId::wave, 0},
        {VariableId::ammo_panel_x, -160},
        {VariableId::score_panel_x, 160},
        {VariableId::combo_panel_x, -160},
    };
    for (const Case& c : cases) EXPECT_EQ(Of(c.variable), c.value) << ToIndex(c.variable);
}

TEST_F(HudDisplay, PanelsSlideInOverTwentyDraws)
{
    struct Case {
        const char* name;
        int32_t room;
        double ammo;
        double ammoAfter10, ammoAfter20;
    };
    const Case cases[] = {
        {"the sample values", kPlainRoom, 12, -80, 0},
        {"a room without the score HUD", ToIndex(RoomId::room_98), 12, -80, 0},
        {"no ammunition", kPlainRoom, -1, -160, -160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterRoom(c.room);
        objHudDisplay_Create(display_, display_);
        gml::script::set(display_, VariableId::ammo, c.ammo);
        Draws(10);
        EXPECT_EQ(Of(VariableId::ammo_panel_x), c.ammoAfter10);
        EXPECT_EQ(Of(VariableId::score_panel_x), 80);
        EXPECT_EQ(Of(VariableId::combo_panel_x), -80);
        Draws(10);
        EXPECT_EQ(Of(VariableId::ammo_panel_x), c.ammoAfter20);
        EXPECT_EQ(Of(VariableId::score_panel_x), 0);
        EXPECT_EQ(Of(VariableId::combo_panel_x), 0);
        Draws(5);
        EXPECT_EQ(Of(VariableId::ammo_panel_x), c.ammoAfter20);
        EXPECT_EQ(Of(VariableId::score_panel_x), 0);
        EXPECT_EQ(Of(VariableId::wave), 100);
        // Shown, then the ammunition runs out: the panel slides back out.
        gml::script::set(display_, VariableId::ammo, -2);
        Draws(20);
        EXPECT_EQ(Of(VariableId::ammo_panel_x), -160);
    }
}

}  // namespace hud_display_test
