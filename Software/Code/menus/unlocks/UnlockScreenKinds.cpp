// What tells the four unlock screens apart: their variables, texts,
// pictures and backdrop.
#include <cmath>

#include "Software/Code/state/tallies/UnlockAchievementChecks.h"
#include "Software/Code/menus/unlocks/UnlockScreens.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2::unlock_screens {

namespace {

using catalogue::ObjectId;
using catalogue::SpriteId;
using namespace gml::script;

// Used by the mask, character and weapon screens. Designated initialisers must keep the
// declaration order of ScreenVariables. Note that text_depth holds the depth plus 2 here, but the
// base depth in the style table, so the two maps can't be mixed within one screen.
constexpr ScreenVariables kAnnouncementVariables{
    .drop = VariableId::drop_offset,
    .lidRise = VariableId::lid_rise,
    .lidLift = VariableId::lid_lift,
    .growth = VariableId::reveal_growth,
    .stage = VariableId::tally_stage,
    .flash = VariableId::grade_flash,
    .item = VariableId::item_index,
    .names = VariableId::display_names,
    .picture = VariableId::picture_sprite,
    .depthBase = VariableId::text_depth_base,
    .depth = VariableId::text_depth,
    .upperLayer = VariableId::upper_layer_index,
    .face = VariableId::face_colour,
    .shade = VariableId::shade_colour,
};

// The style screen's own names: its `lid_lift` is how far the lid has
// risen and `lid_offset` where it flies.
constexpr ScreenVariables kStyleVariables{
    .drop = VariableId::slide_y,
    .lidRise = VariableId::lid_lift,
    .lidLift = VariableId::lid_offset,
    .growth = VariableId::icon_grow,
    .stage = VariableId::stage,
    .flash = VariableId::white_flash,
    .item = VariableId::unlocked_index,
    .names = VariableId::item_names,
    .picture = VariableId::icon_sprite,
    .depthBase = VariableId::text_depth,
    .depth = VariableId::text_layers,
    .upperLayer = VariableId::row_phase,
    .face = VariableId::tint_top_left,
    .shade = VariableId::tint_top_right,
};

// Position is meaning in these name tables: the item index picks the name and also the frame of
// the kind's picture sprite. Item 1 on the mask screen shows THE OWL with frame 1, so a reordered
// name would no longer match its picture.
constexpr const char* kMaskNames[] = {"THE FOX", "THE OWL", "THE RAM", "THE CROW"};
constexpr const char* kCharacterNames[] = {"THE DRIFTER", "THE RUNNER", "THE BRUISER"};
// Five entries make 0 to 4 the valid items; shown_item turns 5 into -1.
constexpr const char* kWeaponNames[] = {"MACHINE GUN", "SHOTGUN", "BIG & HEAVY", "SNIPER RIFLE", "FLAME THROWER"};
constexpr const char* kStyleNames[] = {"ESCORT", "SOILED PALMS", "LINEAGE"};

// The values follow BackdropStrip: frame, offset variable, step, start, mix. A mix of 0.75 lies
// three quarters of the way from the face colour to the shade.
constexpr BackdropStrip kTwoStrips[] = {
    {0, VariableId::strip_scroll_slow, 1, 0, 1},
    {1, VariableId::strip_scroll_fast, 1.25, 0, 0.75},
};
// Same numbers as kTwoStrips, but the offsets live in the style screen's own variables.
constexpr BackdropStrip kStyleStrips[] = {
    {0, VariableId::band_scroll_a, 1, 0, 1},
    {1, VariableId::band_scroll_b, 1.25, 0, 0.75},
};
// Frames start at 1 because this kind sets groundPiece, which uses frame 0 of the same sprite.
constexpr BackdropStrip kWeaponStrips[] = {
    {1, VariableId::strip_scroll_slow, 1, 0, 1},
    {2, VariableId::strip_scroll_fast, 1.25, -50, 0.75},
    {3, VariableId::strip_scroll_third, 2, 0, 0.5},
    {4, VariableId::strip_scroll_fourth, 2, 0, 0.25},
};

// The entries are positional, so a new field in ScreenKind must be added at the same place in all
// four. The three plain numbers after the colours are nameTilt, band and glowRadius. With a
// nameTilt of -1, a title tilted by 2 degrees gets a name tilted by -2.
const ScreenKind kKinds[] = {
    {ObjectId::objMaskUnlockScreen, &kAnnouncementVariables, "MASK UNLOCKED", kMaskNames,
     SpriteId::sprCharacterPortraits, StackShape::Box, kAqua, kWhite, kTeal, kAqua, 1, 80, 180, SpriteId::sprUnlockBand,
     kTwoStrips, false, achievement5_check},
    {ObjectId::objCharacterUnlockChoice, &kAnnouncementVariables, "MASK UNLOCKED", kCharacterNames,
     SpriteId::sprite_1524, StackShape::Box, kAqua, kWhite, kTeal, kAqua, 1, 80, 180, SpriteId::sprUnlockBand,
     kTwoStrips, false, achievement7_check},
    {ObjectId::objWeaponUnlockScreen, &kAnnouncementVariables, "WEAPON UNLOCKED", kWeaponNames, SpriteId::sprite_3786,
     StackShape::Pile, kYellow, kWhite, kOrange, kYellow, -1, 90, 120, SpriteId::sprite_3886, kWeaponStrips, true,
     achievement6_check},
    {ObjectId::objStyleUnlockScreen, &kStyleVariables, "STYLE UNLOCKED", kStyleNames, SpriteId::sprStyleIcons,
     StackShape::Pile, kYellow, kWhite, kOrange, kYellow, -1, 90, 120, SpriteId::sprUnlockBand, kStyleStrips, false,
     achievement8_check},
};

}  // namespace

std::span<const ScreenKind> screen_kinds() { return kKinds; }

// The pointer leads into the static table, so callers may keep it and must not free it.
const ScreenKind* screen_kind(int32_t object)
{
    for (const ScreenKind& kind : kKinds)
        if (catalogue::ToIndex(kind.object) == object) return &kind;
    return nullptr;
}

const ScreenKind* screen_kind(const gml::GMLInstance* self)
{
    return screen_kind(static_cast<int32_t>(get(self, Builtin::object_index)));
}

// Gives an index that can be used on kind.names without a further check, once the caller has ruled
// out -1.
int32_t shown_item(gml::GMLInstance* self, const ScreenKind& kind)
{
    // Script numbers are doubles, so a fraction is dropped towards zero: 2.7 becomes 2.
    const double item = std::trunc(get(self, kind.variables->item));
    // Written as a negated range so that NaN, which fails both comparisons, also gives -1. The
    // test comes before the cast because converting NaN or an out-of-range double to an integer is
    // undefined.
    if (!(item >= 0 && item < static_cast<double>(kind.names.size()))) return -1;
    return static_cast<int32_t>(item);
}

}  // namespace qwv2::unlock_screens
