// After loading, the runtime reaches its managers through Get(): a manager
// that is missing stops the program naming it, instead of the tick or a
// built-in skipping its work in silence.
#include <gtest/gtest.h>

#include <functional>

#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

TEST(MissingManager, StopsTheProgramWithTheManagersName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* where;
        std::function<void()> run;
        const char* message;
    } cases[] = {
        {"the application's step", [] { gml::RunekilnApplication(TxString("test"), 1).Step(); },
         "missing manager: gml::InputManager"},
        {"the instances' update phase", [] { gml::events_update_instances(1.0 / 60.0); },
         "missing manager: gml::InstanceManager"},
        {"a list built-in",
         [] {
             gml::GMLValue result;
             gml::GMLValue list;
             gml::value_init_real(&list, 0.0);
             gml::ds_list_destroy(&result, &list);
         },
         "missing manager: gml::HandleRegistry"},
        {"a room built-in",
         [] {
             gml::GMLValue result;
             gml::room_goto_next(&result);
         },
         "missing manager: gml::RoomManager"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_DEATH(c.run(), c.message);
    }
}

}  // namespace
