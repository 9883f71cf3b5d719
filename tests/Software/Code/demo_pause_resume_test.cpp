// Pausing a demo level and resuming it, with the game's own handlers on the
// demo content: Escape opens the pause room, the pause menu's play goes back
// to the level, and whatever the pause made for itself (the floor's
// snapshot, the room's backdrop made again at its start) is gone again, so
// the level holds as many instances after fifty pauses as before the first.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <map>
#include <sstream>
#include <string>

#include "Software/Code/DemoLevel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr int32_t kPausedLevel = 48;

class DemoPauseResume : public demolevel::DemoRoomTest<kPausedLevel> {
protected:
    static gml::GMLInstance* Controller() { return script::first_instance(ObjectId::objGameController); }

    // The live instances by object.
    static std::map<int32_t, int32_t> ByObject()
    {
        std::map<int32_t, int32_t> counts;
        for (gml::GMLInstanceCore* c = gml::InstanceManager::Instance()->ByObject().Head(); c; c = c->nextByObject)
            if (c->IsLive()) ++counts[c->objectIndex];
        return counts;
    }
    static std::string Difference(const std::map<int32_t, int32_t>& before, const std::map<int32_t, int32_t>& after)
    {
        std::ostringstream text;
        std::map<int32_t, int32_t> all = before;
        for (const auto& [object, n] : after) all[object] += 0;
        for (const auto& [object, n] : all) {
            const int32_t was = before.count(object) ? before.at(object) : 0;
            const int32_t is = after.count(object) ? after.at(object) : 0;
            if (was != is) text << " object " << object << ": " << was << " -> " << is;
        }
        return text.str();
    }

    // Escape in the level, then the pause menu's play, until the level
    // room is back and its controller runs again.
    void PauseAndResume()
    {
        Input()->OnSdlKeyDown(SDL_SCANCODE_ESCAPE, 0);
        Tick();
        Input()->OnSdlKeyUp(SDL_SCANCODE_ESCAPE, 0);
        ASSERT_TRUE(TickUntil([] { return Current() == ToIndex(RoomId::rmPause); }, 5));
        ASSERT_TRUE(TickUntil([] { return script::exists(ObjectId::objPauseMenu); }, 200));
        Input()->OnSdlKeyDown(SDL_SCANCODE_RETURN, 0);
        Tick();
        Input()->OnSdlKeyUp(SDL_SCANCODE_RETURN, 0);
        ASSERT_TRUE(TickUntil([] { return Current() == kPausedLevel; }, 200)) << "the menu's play resumes";
        ASSERT_TRUE(
            TickUntil([] { return Controller() && script::get(Controller(), VariableId::fade_level) >= 180; }, 400));
    }
};

TEST_F(DemoPauseResume, FiftyPausesLeaveTheLevelAsItWas)
{
    // Without its enemies the level holds still: nothing comes or goes but
    // what the pauses make.
    demolevel::take_away_enemies();
    ASSERT_TRUE(
        TickUntil([] { return Controller() && script::get(Controller(), VariableId::fade_level) >= 180; }, 400));
    const std::map<int32_t, int32_t> before = ByObject();
    ASSERT_NO_FATAL_FAILURE(PauseAndResume());
    EXPECT_EQ(ByObject(), before) << Difference(before, ByObject());
    for (int pause = 2; pause <= 50 && !HasFailure(); ++pause) {
        SCOPED_TRACE(pause);
        ASSERT_NO_FATAL_FAILURE(PauseAndResume());
    }
    EXPECT_EQ(ByObject(), before) << Difference(before, ByObject());
}

}  // namespace
