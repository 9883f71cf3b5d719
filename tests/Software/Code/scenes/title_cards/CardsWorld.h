// The title cards' world: a MenuRoom with the title cards' events, its
// one room of 640 x 360 with view 0 and the camera of that size.
#pragma once

#include "tests/support/MenuRoom.h"

#include <vector>

#include "Software/Code/base/Registration.h"
#include "catalogue/Globals.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace cardstest {

using namespace choicetest;
using gml::script::Value;

constexpr double kCardWidth = 640;
constexpr double kCardHeight = 360;

class CardsWorld : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::title_cards_registrations(); }
    std::vector<int32_t> Rooms() override { return {kRoomIndex}; }
    double Width() override { return kCardWidth; }
    double Height() override { return kCardHeight; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        // A fatal assertion in the base's SetUp returns only from that function, so without this
        // check the code below would go on with a room that was not set up.
        if (HasFatalFailure()) return;
        SetView(0, 0, kCardWidth, kCardHeight, 0);
        // The camera sizes are arrays, and element 0 is given the same size as view 0 so that the
        // two agree.
        gml::value_set_real(gml::value_element(Global(GlobalSlot::camera_width), 0), kCardWidth);
        gml::value_set_real(gml::value_element(Global(GlobalSlot::camera_height), 0), kCardHeight);
    }
    static void Step(gml::GMLInstance* card) { Perform(card, gml::kEventStep, gml::kStepNormal); }
    static void Draw(gml::GMLInstance* card)
    {
        Perform(card, gml::kEventDraw, 0);
        // Ending the command frame here makes each call one complete frame, so a test that calls
        // Draw in a loop counts frames.
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static std::string OwnText(gml::GMLInstance* instance, VariableId variable)
    {
        return Text(Variable(instance, variable));
    }
};

}  // namespace cardstest
