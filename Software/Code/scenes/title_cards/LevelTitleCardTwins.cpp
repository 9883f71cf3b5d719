/*
 * Runs three title cards through one shared set of create, step and draw routines, with their
 * differences held in a constant record per card. Create makes the surfaces, starts the alarm and
 * decides once whether drips run. Step then keeps the surfaces, feeds the drips and paints the
 * title, and draw lays the layers over each other. What passes between the events lives in
 * instance variables, so create has to run before the other two. The global scene_title links the
 * cards to the rest of the game: red and white only read it here, while blue overwrites it.
 */
#include "Software/Code/scenes/title_cards/LevelTitleCardTwins.h"

#include <cstring>

#include "Software/Code/base/ClearedSurface.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/scenes/title_cards/LevelTitleCard.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// GameMaker colours keep blue in the high byte, so 0x008080 is red 128, green 128 and no blue.
// Read as RGB it would wrongly look like teal.
constexpr double kTwinOlive = 0x008080;

// The three records below fill this by position, so adding or moving a member means changing each
// of them in the same order.
struct TitleCardTwin {
    // The title the card compares scene_title with; the blue twin stores it
    // first and always smears drips.
    const char* dripTitle;
    // When true, create replaces the global scene_title itself, so the new text outlasts this
    // instance.
    bool storesTitle;
    double dripCap;
    bool vignette;
    TitleCardPalette palette;
};

constexpr TitleCardTwin kRedTwin = {"EXECUTION",
                                    false,
                                    10,
                                    true,
                                    {{{kWhite, kRed}, {kRed, kMaroon}},
                                     {{kWhite, kOrange}, {kOrange, kRed}},
                                     {kNavy, kTeal},
                                     {kTeal, kAqua},
                                     kYellow,
                                     {kOrange, kTwinOlive}}};
constexpr TitleCardTwin kWhiteTwin = {"EXECUTION",
                                      false,
                                      10,
                                      false,
                                      {{{kWhite, kWhite}, {kWhite, kWhite}},
                                       {{kWhite, kWhite}, {kWhite, kLime}},
                                       {kMaroon, kRed},
                                       {kRed, kWhite},
                                       kRed,
                                       {kOrange, kWhite}}};
constexpr TitleCardTwin kBlueTwin = {"LOSSES",
                                     true,
                                     3,
                                     false,
                                     {{{kNavy, kTeal}, {kTeal, kAqua}},
                                      {{kTeal, kAqua}, {kAqua, kWhite}},
                                      {kPurple, kRed},
                                      {kFuchsia, kWhite},
                                      kRed,
                                      {kFuchsia, kWhite}}};

double twin_width() { return gml::value_number(&gml::room_width_global()); }
double twin_height() { return gml::value_number(&gml::room_height_global()); }

// A title that does not hold text counts as different.
bool twin_title_is(const char* text)
{
    const TxString* title = gml::value_text(global(GlobalSlot::scene_title));
    // The null test has to come first because strcmp needs a real string. The match is exact and
    // case-sensitive: "Execution" does not equal "EXECUTION".
    return title != nullptr && std::strcmp(title->CStr(), text) == 0;
}

void twin_create(gml::GMLInstance* self, const TitleCardTwin& twin)
{
    const double W = twin_width();
    // The drip surfaces are larger than the room by 32 across and 100 down, so a 640 by 480 room
    // gets 672 by 580. twin_step passes the same sums again, so change both places together.
    const double H = twin_height();
    set(self, VariableId::drip_surface_a, qwv2::new_cleared_surface(W + 32, H + 100));
    set(self, VariableId::drip_surface_b, qwv2::new_cleared_surface(W + 32, H + 100));
    set(self, VariableId::title_surface, qwv2::new_cleared_surface(W, H));
    set(self, VariableId::wave_phase, 0);
    gml::instance_alarm_set_steps(self->alarms, 0, 240);
    for (VariableId zero : {VariableId::leaving, VariableId::fade_angle, VariableId::title_ramp, VariableId::drip_rate})
        set(self, zero, 0);
    set(self, VariableId::drip_delay, 40);
    // The title is stored before drips_enabled is worked out. For blue the flag is 1 without a
    // comparison; for red and white it is 1 only if scene_title already reads "EXECUTION", and a
    // title changed later does not alter it.
    if (twin.storesTitle) gml::value_set_string(global(GlobalSlot::scene_title), TxString(twin.dripTitle));
    set(self, VariableId::drips_enabled, twin.storesTitle || twin_title_is(twin.dripTitle) ? 1 : 0);
    Value ignored;
    // The result is dropped, so the card goes on whatever the flush returns.
    savedata_flush(ignored.out());
}

void twin_step(gml::GMLInstance* self, const TitleCardTwin& twin)
{
    const double W = twin_width();
    const double H = twin_height();
    // GameMaker surfaces are volatile and can vanish between steps, so this comes before the drip
    // and paint calls, and the title surface likewise before painting.
    level_title_card_keep_surface(self, VariableId::drip_surface_a, W + 32, H + 100);
    if (get(self, VariableId::drips_enabled) == 1) level_title_card_drips(self, twin.dripCap);
    level_title_card_keep_surface(self, VariableId::title_surface, W, H);
    level_title_card_paint(self, twin.palette);
}

void twin_draw(gml::GMLInstance* self, const TitleCardTwin& twin)
{
    gml::draw_set_blend_mode(Value(0));
    level_title_card_drip_smears(self);
    // Blend mode is global draw state, so normal mode (0) is set again here in case the smears
    // changed it; otherwise the title would be drawn with their mode.
    gml::draw_set_blend_mode(Value(0));
    level_title_card_sway_and_title(self);
    level_title_card_fades(self);
    title_card_grain(self, 0);
    // Drawn last, so the vignette lies over the title, the fades and the grain.
    if (twin.vignette) title_card_vignette(kLime);
}

}  // namespace

// Each handler only binds an event to its record; the second instance is unused, so it is left
// unnamed.
void objLevelTitleCardRed_Create(gml::GMLInstance* self, gml::GMLInstance*) { twin_create(self, kRedTwin); }
void objLevelTitleCardRed_Step(gml::GMLInstance* self, gml::GMLInstance*) { twin_step(self, kRedTwin); }
void objLevelTitleCardRed_Draw(gml::GMLInstance* self, gml::GMLInstance*) { twin_draw(self, kRedTwin); }
void objLevelTitleCardWhite_Create(gml::GMLInstance* self, gml::GMLInstance*) { twin_create(self, kWhiteTwin); }
void objLevelTitleCardWhite_Step(gml::GMLInstance* self, gml::GMLInstance*) { twin_step(self, kWhiteTwin); }
void objLevelTitleCardWhite_Draw(gml::GMLInstance* self, gml::GMLInstance*) { twin_draw(self, kWhiteTwin); }
void objLevelTitleCardBlue_Create(gml::GMLInstance* self, gml::GMLInstance*) { twin_create(self, kBlueTwin); }
void objLevelTitleCardBlue_Step(gml::GMLInstance* self, gml::GMLInstance*) { twin_step(self, kBlueTwin); }
void objLevelTitleCardBlue_Draw(gml::GMLInstance* self, gml::GMLInstance*) { twin_draw(self, kBlueTwin); }
