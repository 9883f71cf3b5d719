// The chapter card's frame: the gradient backdrop, the ray fan and sun that
// grow with `glow`, the instances of the card's sprite object, the card
// surface at half scale, grain and the green-cut vignette.
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/scenes/title_cards/ChapterTitleCard.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kChapterGrainSprite = 61;
constexpr int kRays = 16;
// Sixteen sectors of 11.25 degrees make 180, so the rays fill the half circle above their foot.
// Changing kRays without this value leaves a gap or sends rays below the foot.
constexpr double kRaySector = 11.25;

double card_room_w() { return gml::value_number(&gml::room_width_global()); }
double card_room_h() { return gml::value_number(&gml::room_height_global()); }

void chapter_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

void chapter_backdrop(gml::GMLInstance* self)
{
    const double phase = get(self, VariableId::wave_phase);
    // lengthdir_x(0.5, a) lies between -0.5 and 0.5, so both shares stay between 0 and 1. They
    // swing with wave_phase, 30 degrees apart: at phase 0 right is 1, a black corner, and left is
    // about 0.93, nearly black.
    const double left = 0.5 + gml::lengthdir_x(0.5, phase * 0.2 + 30);
    const double right = 0.5 + gml::lengthdir_x(0.5, phase * 0.2);
    const double top = get(self, VariableId::top_colour);
    gml::draw_rectangle_colour(Value(-20), Value(-20), Value(card_room_w() + 20), Value(card_room_h() + 20), Value(top),
                               Value(top), Value(merge_colour(kMaroon, kBlack, right)),
                               Value(merge_colour(kMaroon, kBlack, left)), Value(0));
}

void ray_fan(gml::GMLInstance* self, double glow)
{
    const double phase = get(self, VariableId::wave_phase);
    const double footX = card_room_w() / 2;
    const double footY = card_room_h();
    for (int ray = 0; ray < kRays; ++ray) {
        // k sits at the middle of a sector, from 0.5 to 15.5, so the first ray points at 5.625
        // degrees and none lies flat. loop_index mirrors k and is left at 16.5 afterwards.
        const double k = ray + 0.5;
        set(self, VariableId::loop_index, k);
        // At full glow a ray is 136 to 264 px long, and the 96 degree offset per ray keeps
        // neighbours from swelling together. With phase 0 and k 0.5 the length is about 243 times
        // glow.
        const double length = glow * (gml::lengthdir_x(64, phase * 0.2 + k * 96) + 200);
        const double direction = k * kRaySector;
        gml::draw_line_width_colour(Value(footX), Value(footY), Value(footX + gml::lengthdir_x(length, direction)),
                                    Value(footY + gml::lengthdir_y(length, direction)), Value(3),
                                    Value(merge_colour(kBlack, kMaroon, glow)), Value(kBlack));
    }
    set(self, VariableId::loop_index, kRays + 0.5);
}

void card_sprites()
{
    // The instances are drawn from here with their own built-in values, which puts them over the
    // rays and sun but under the card surface and the grain.
    with_object(ObjectId::objChapterCardSprite, [](gml::GMLInstance* sprite) {
        gml::draw_sprite_ext(sprite->Slot(gml::kVarSpriteIndex), sprite->Slot(gml::kVarImageIndex),
                             sprite->Slot(gml::kVarX), sprite->Slot(gml::kVarY), sprite->Slot(gml::kVarImageXScale),
                             sprite->Slot(gml::kVarImageYScale), sprite->Slot(gml::kVarImageAngle),
                             sprite->Slot(gml::kVarImageBlend), sprite->Slot(gml::kVarImageAlpha));
    });
}

}  // namespace

void objChapterTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    chapter_backdrop(self);
    chapter_blend(1);
    // Glow advances once per drawn frame, so from 0 it needs about 100 draws. At 0.99 or more it
    // is set to exactly 1 and stays there, which bounds the merge shares and the sun's radius.
    const double glow = get(self, VariableId::glow);
    set(self, VariableId::glow, glow < 0.99 ? glow + 0.01 : 1);
    const double grown = get(self, VariableId::glow);
    ray_fan(self, grown);
    chapter_blend(1);
    Value ignored;
    set_keyboard_colour(ignored.out(), Value(merge_colour(kBlack, kYellow, grown)));
    // The sun is centred on the rays' foot. At glow 0.5 its radius is 15; its black edge adds
    // nothing in blend mode 1, which is additive, so it fades out softly.
    gml::draw_circle_colour(Value(card_room_w() / 2), Value(card_room_h()), Value(grown * 30),
                            Value(merge_colour(kBlack, kYellow, grown)), Value(kBlack), Value(0));
    chapter_blend(0);
    card_sprites();
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::card_surface));
    if (exists.Number() > 0)
        gml::draw_surface_outlined(slot(self, VariableId::card_surface), Value(0), Value(0), Value(0.5), Value(0.5),
                                   Value(0), Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    // Mode 2 holds for the grain and the vignette and must be put back to 0 at the end, or later
    // drawing would inherit it.
    chapter_blend(2);
    set(self, VariableId::grain_y, gml::random_real(32));
    set(self, VariableId::grain_x, gml::random_real(32));
    gml::draw_sprite_tiled_ext(Value(kChapterGrainSprite), Value(0), Value(-get(self, VariableId::grain_x)),
                               Value(-get(self, VariableId::grain_y)), Value(1), Value(1), Value(kWhite), Value(1));
    gml::draw_circle_colour(Value(card_room_w() / 2), Value(card_room_h() / 2),
                            Value(card_room_w() * 0.6 + gml::random_real(10)), Value(kBlack), Value(kLime), Value(0));
    chapter_blend(0);
}
