/*
 * Sets up the title menu and runs it by two alarms. Create fills the state that the step and draw
 * events work on, scatters the first drifters and starts both alarms. Alarm 0 restarts itself and
 * keeps adding drifters; alarm 1 runs once and leaves the room.
 */
#include "Software/Code/menus/main_menu/TitleMenu.h"

#include <cstdint>

#include "Software/Code/base/ClearedSurface.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kTitleMenuFirstDrifters = 7;
constexpr int kTitleMenuDrifterSteps = 50;
constexpr int kTitleMenuFirstDrifterStep = 10;
constexpr int kTitleMenuSteps = 300;
// Create copies these with a fixed count of 4, so the two must change together.
constexpr const char* kTitleMenuRows[] = {"NEW GAME", "CONTINUE", "OPTIONS", "QUIT"};

double title_menu_width() { return gml::value_number(&gml::room_width_global()); }

double title_drifter_y() { return 72 + gml::random_real(60); }

}  // namespace

void objTitleMenu_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::angle, 0);
    set(self, VariableId::state, 0);
    set(self, VariableId::backdrop_surface,
        qwv2::new_cleared_surface(title_menu_width(), gml::value_number(&gml::room_height_global())));
    // The first extra drifter comes early, after 10 steps; alarm 0 then sets its own interval of
    // 50. Before the menu ends at 300 it fires at about 10, 60, 110, 160, 210 and 260.
    gml::instance_alarm_set_steps(self->alarms, 0, kTitleMenuFirstDrifterStep);
    set(self, VariableId::skyline_x, 0);
    set(self, VariableId::i, 0);
    // These start anywhere across the width, so the screen is populated at once instead of filling
    // from the right edge.
    for (int n = 0; n < kTitleMenuFirstDrifters; ++n) {
        const double x = gml::random_real(title_menu_width());
        create(x, title_drifter_y(), ObjectId::objTitleDrifter);
    }
    for (uint32_t row = 0; row < 4; ++row)
        gml::value_set_string(gml::value_element(slot(self, VariableId::menu_items), row),
                              TxString(kTitleMenuRows[row]));
    set(self, VariableId::resume_fade, 100);
    gml::instance_alarm_set_steps(self->alarms, 1, kTitleMenuSteps);
}

void objTitleMenu_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    create(title_menu_width() + 32, title_drifter_y(), ObjectId::objTitleDrifter);
    // An alarm fires once, so without this line no further drifters would come.
    gml::instance_alarm_set_steps(self->alarms, 0, kTitleMenuDrifterSteps);
}

void objTitleMenu_Alarm1(gml::GMLInstance*, gml::GMLInstance*)
{
    // The flag and the level room are globals and so outlive this room; they are set before the
    // change so that the next room finds them ready.
    gml::value_set_real(gml::value_element(global(GlobalSlot::title_card_flag), 0), 1);
    set_global(GlobalSlot::level_room, ToIndex(RoomId::rmFirstRoom));
    Value ignored;
    music_stop(ignored.out());
    gml::room_goto(ignored.out(), Value(ToIndex(RoomId::rmSceneTitleCard)));
}
