/*
 * Sets up and steps a level-name card. Creation makes three surfaces and fills the scene with
 * sparks, lights, skylines and ground tiles; each step then remakes lost surfaces, adds a spark,
 * stamps drips if the title calls for them, and repaints the title. The drip surfaces are not
 * cleared between steps, so stamps build up there, while the title is painted afresh. Painting
 * happens in the step and the draw shows the result, which is why a surface is checked before it
 * becomes a target.
 */
#include "Software/Code/scenes/title_cards/LevelTitleCard.h"

#include <cmath>
#include <string>

#include "Software/Code/base/ClearedSurface.h"
#include "Software/Code/base/RoomOrMenuHome.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kHoldSteps = 240;
constexpr int kFirstSparks = 32;
constexpr int kFirstPosts = 10;
// The countdown takes 16 steps to reach 0 and the light comes on the step after, so lights are 17
// steps apart.
constexpr double kBeamSteps = 16;
constexpr double kDripDelay = 40;
constexpr double kDripStampSprite = 82;
constexpr double kDripSmearSprite = 83;
// The titles whose cards smear drips.
constexpr const char* kDripTitles[] = {"EXECUTION", "LAST WISH", "LAST TAKE", "LOSSES", "HOSTILE BID", "RELEASE"};

double card_width() { return gml::value_number(&gml::room_width_global()); }
double card_height() { return gml::value_number(&gml::room_height_global()); }

// The extra 32 by 100 leaves a margin around the room, 16 at the sides and 50 above and below when
// the surface is drawn centred.
double drip_surface() { return qwv2::new_cleared_surface(card_width() + 32, card_height() + 100); }

// Makes the surface again, cleared, when it no longer exists.
}  // namespace

void level_title_card_keep_surface(gml::GMLInstance* self, VariableId id, double width, double height)
{
    Value live;
    gml::surface_exists(live.get(), slot(self, id));
    // The new id replaces the dead one, and whatever had been stamped or painted before is lost.
    if (live.Number() <= 0) set(self, id, qwv2::new_cleared_surface(width, height));
}

namespace {

bool title_smears()
{
    // Read once, at creation, so scene_title has to be set before the card exists. Building a
    // std::string compares the characters, which must match exactly, and not the pointers.
    const TxString* title = gml::value_text(global(GlobalSlot::scene_title));
    if (title == nullptr) return false;
    for (const char* drip : kDripTitles)
        if (std::string(title->CStr()) == drip) return true;
    return false;
}

void add_spark(double y)
{
    // Drawn into a local so that the y number is taken before the x number, the same order as in
    // the creation loop.
    const double randomY = gml::random_real(48);
    create(gml::random_real(card_width()), y + randomY, ObjectId::objCardSpark);
}

// One column per whole number i with i below ceil(width / spacing) + 1.
int columns(double spacing) { return static_cast<int>(std::ceil(static_cast<float>(card_width() / spacing))) + 1; }

void stamp_drips(gml::GMLInstance* self, VariableId surface, double sprite, bool chooseFrame)
{
    gml::surface_set_target(slot(self, surface));
    with_object(ObjectId::objTitleDrip, [sprite, chooseFrame](gml::GMLInstance* drip) {
        // The frame is chosen for the first surface and kept in the drip, so the second stamps the
        // same one: the pass with chooseFrame true has to come first. At image_index 5 the frame
        // falls between 2 and 8.
        if (chooseFrame) {
            const double wobble = gml::random_real(6);
            set(drip, VariableId::stamp_frame, get(drip, Builtin::image_index) - 3 + wobble);
        }
        gml::draw_sprite_ext(Value(sprite), slot(drip, VariableId::stamp_frame), Value(get(drip, Builtin::x)),
                             Value(get(drip, Builtin::y)), Value(1), Value(1), Value(0), Value(kWhite),
                             Value(get(drip, Builtin::image_alpha)));
    });
    gml::surface_reset_target();
}

}  // namespace

void level_title_card_drips(gml::GMLInstance* self, double cap)
{
    stamp_drips(self, VariableId::drip_surface_a, kDripStampSprite, true);
    level_title_card_keep_surface(self, VariableId::drip_surface_b, card_width() + 32, card_height() + 100);
    stamp_drips(self, VariableId::drip_surface_b, kDripSmearSprite, false);
    // During the delay live drips are still stamped, but no new ones are created.
    if (get(self, VariableId::drip_delay) > 0) {
        set(self, VariableId::drip_delay, get(self, VariableId::drip_delay) - 1);
        return;
    }
    if (get(self, VariableId::drip_rate) < cap)
        set(self, VariableId::drip_rate, get(self, VariableId::drip_rate) + 0.1);
    // A rate of 0.1 already gives one drip, and 2.5 gives three, for i 0, 1 and 2.
    for (int i = 0; i < get(self, VariableId::drip_rate); ++i) {
        const double y = gml::random_real(card_height() + 100);
        const double x = gml::random_real(card_width() + 32);
        create(x, y, ObjectId::objTitleDrip);
    }
}

namespace {

// The second pair of each tint begins with the colour the first pair ends on, so the tint does not
// jump when title_ramp passes 1.
constexpr TitleCardPalette kLevelCardPalette = {{{kWhite, kRed}, {kRed, kFuchsia}},
                                                {{kWhite, kTeal}, {kTeal, kAqua}},
                                                {kYellow, kOrange},
                                                {kLime, kWhite},
                                                kWhite,
                                                {kAqua, kFuchsia}};

}  // namespace

void level_title_card_paint(gml::GMLInstance* self, const TitleCardPalette& palette)
{
    // The target stays set when this function calls the title painting, which resets it at its
    // end; the two have to remain paired.
    gml::surface_set_target(slot(self, VariableId::title_surface));
    const double ramp = get(self, VariableId::title_ramp);
    set(self, VariableId::title_ramp, ramp < 2 ? ramp + 0.1 : 2);
    const double now = get(self, VariableId::title_ramp);
    // At title_ramp 0.4 the first pair is mixed by 0.4, at 1.5 the second pair by 0.5. The tints
    // must be written before the title painting reads them.
    const int stage = now < 1 ? 0 : 1;
    const double amount = now < 1 ? now : now - 1;
    set(self, VariableId::tint_a, merge_colour(palette.tintA[stage][0], palette.tintA[stage][1], amount));
    set(self, VariableId::tint_b, merge_colour(palette.tintB[stage][0], palette.tintB[stage][1], amount));
    level_title_card_paint_title(self, palette);
}

double level_title_card_next_room() { return qwv2::room_or_menu_home(global(GlobalSlot::current_level_room)); }

void objLevelTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double W = card_width();
    const double H = card_height();
    set(self, VariableId::drip_surface_a, drip_surface());
    set(self, VariableId::drip_surface_b, drip_surface());
    set(self, VariableId::title_surface, qwv2::new_cleared_surface(W, H));
    set(self, VariableId::wave_phase, 0);
    gml::instance_alarm_set_steps(self->alarms, 0, kHoldSteps);
    // Gives the card a band of sparks at once; the step adds one at a time.
    for (int i = 0; i < kFirstSparks; ++i) {
        const double y = H / 2 + gml::random_real(48);
        create(gml::random_real(W), y, ObjectId::objCardSpark);
    }
    set(self, VariableId::leaving, 0);
    set(self, VariableId::fade_angle, 0);
    set(self, VariableId::title_ramp, 0);
    set(self, VariableId::drip_delay, kDripDelay);
    set(self, VariableId::drip_rate, 0);
    set(self, VariableId::drips_enabled, title_smears() ? 1 : 0);
    set(self, VariableId::beam_countdown, kBeamSteps);
    for (int i = 0; i < kFirstPosts; ++i) create(W - 128 * i, H / 2, ObjectId::objCardPassingLight);
    // In a room 640 wide this makes 5 columns, at x 0 to 640. The one starting at the right edge
    // covers the gap that opens as the skyline drifts left.
    for (int i = 0; i < columns(160); ++i) {
        create(160 * i, H / 2 - 64, ObjectId::objCardSkylineFar);
        create(160 * i, H / 2 - 64, ObjectId::objCardSkylineNear);
    }
    for (int i = 0; i < columns(120); ++i) create(120 * i, H - 52, ObjectId::objCardGroundTileNarrow);
    for (int i = 0; i < columns(240); ++i) create(240 * i, H - 52, ObjectId::objCardGroundTileWide);
    title_card_turn_skylines();
}

void objLevelTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double W = card_width();
    const double H = card_height();
    // drip_surface_a is the first target in the drip pass, so it is checked here; drip_surface_b
    // is checked inside that pass.
    level_title_card_keep_surface(self, VariableId::drip_surface_a, W + 32, H + 100);
    add_spark(H / 2 + 3);
    if (get(self, VariableId::drips_enabled) == 1) level_title_card_drips(self, 10);
    if (get(self, VariableId::beam_countdown) > 0) {
        set(self, VariableId::beam_countdown, get(self, VariableId::beam_countdown) - 1);
    } else {
        set(self, VariableId::beam_countdown, kBeamSteps);
        create(W, H / 2, ObjectId::objCardPassingLight);
    }
    // Checked directly before the painting, which makes the surface its target without a test of
    // its own.
    level_title_card_keep_surface(self, VariableId::title_surface, W, H);
    level_title_card_paint(self, kLevelCardPalette);
}

void objLevelTitleCard_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The instance holds just the ids, so the surfaces have to be freed by hand when the room
    // ends. The drip surfaces are made for every title, which is why no test of drips_enabled is
    // needed.
    gml::surface_free(slot(self, VariableId::drip_surface_a));
    gml::surface_free(slot(self, VariableId::drip_surface_b));
    gml::surface_free(slot(self, VariableId::title_surface));
}
