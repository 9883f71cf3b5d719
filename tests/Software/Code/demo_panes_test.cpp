// The demo level's pane, met as a player meets it, with the game's own
// handlers on the demo content: walking into it while swinging the bat
// breaks it from either side, along the way the player walked.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "Software/Code/DemoLevel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kPanesLevel = 179;
constexpr int32_t kSwingButton = 0;
constexpr int32_t kPickUpButton = 2;

struct Approach {
    const char* name;
    double offset;      // the player's start, left (-) or right (+) of the pane
    SDL_Scancode walk;  // the key held
    double heading;     // the walking heading the pane reads
};

void PrintTo(const Approach& a, std::ostream* out) { *out << a.name; }

class DemoPanes : public demolevel::DemoRoomTest<kPanesLevel>, public testing::WithParamInterface<Approach> {};

TEST_P(DemoPanes, WalkingIntoThePaneWhileSwingingBreaksIt)
{
    const Approach& a = GetParam();
    demolevel::take_away_enemies();
    const std::vector<gml::GMLInstance*> panes = Instances(ObjectId::objPaneVertical);
    ASSERT_EQ(panes.size(), 1u);
    gml::GMLInstance* pane = panes[0];
    ASSERT_EQ(script::get(pane, Builtin::image_index), 0) << "whole";
    // The bat lying in the level taken up: its swing is an attack pose.
    const std::vector<gml::GMLInstance*> bats = Instances(ObjectId::objWeaponBat);
    ASSERT_EQ(bats.size(), 1u);
    Place(player_, X(bats[0]), Y(bats[0]));
    Press(kPickUpButton);
    Tick();
    Place(player_, X(pane) + a.offset, Y(pane) + 16);
    Input()->OnSdlKeyDown(a.walk, 0);
    for (int32_t i = 0; i < 90 && script::get(pane, Builtin::image_index) != 2; ++i) {
        if (i % 6 == 0) Press(kSwingButton);
        else Tick();
    }
    Input()->OnSdlKeyUp(a.walk, 0);
    ASSERT_EQ(script::get(pane, Builtin::image_index), 2) << "broken";
    EXPECT_EQ(script::get(pane, VariableId::break_dir), a.heading);
    EXPECT_FALSE(Instances(ObjectId::objSpinningFragment).empty()) << "it bursts";
}

constexpr Approach kApproaches[] = {
    {"FromTheLeft", -24, SDL_SCANCODE_D, 0},
    {"FromTheRight", 24, SDL_SCANCODE_A, 180},
};

std::string ApproachName(const testing::TestParamInfo<Approach>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Room179, DemoPanes, testing::ValuesIn(kApproaches), ApproachName);

}  // namespace
