// The screen effects' world: a MenuRoom with a room of 640 x 360 (and a
// second one to go to), where a bare instance of an effect's object calls the
// effect's drawing directly, one command frame per call.
#pragma once

#include "tests/support/MenuRoom.h"

#include <vector>

#include "Software/Code/base/Registration.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace qwv2 {
SubsystemTables screen_effects_registrations();
}  // namespace qwv2

namespace effectstest {

using namespace choicetest;

constexpr double kW = 640;
constexpr double kH = 360;

using Frame = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

class ScreenEffectsWorld : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::screen_effects_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::room_2), ToIndex(RoomId::rmFirstLevelEntryRoom)}; }
    double Width() override { return kW; }
    double Height() override { return kH; }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.audio = false;
        return options;
    }
    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        EnterRoom(RoomId::room_2);
        SetView(0, 0, kW, kH, 0);
    }
    void Set(gml::GMLInstance* self, VariableId v, double value) { gml::script::set(self, v, value); }
    static void Element(gml::GMLInstance* self, VariableId array, uint32_t i, double value)
    {
        gml::value_set_real(gml::value_element(Variable(self, array), i), value);
    }
    static double Element(gml::GMLInstance* self, VariableId array, uint32_t i)
    {
        return gml::value_number(gml::value_element(Variable(self, array), i));
    }
    static void Call(Frame frame, gml::GMLInstance* self)
    {
        Value ignored;
        frame(ignored.out(), self, self);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
};

}  // namespace effectstest
