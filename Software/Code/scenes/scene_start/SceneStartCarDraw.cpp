// The cars' draw (shadow, car, then the door turned open on its hinge) and
// the boot lid's.
#include "Software/Code/scenes/scene_start/SceneStartCarKinds.h"
#include "Software/Code/scenes/scene_start/SceneStartCars.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The shadow is the car's own sprite blended to black at half opacity.
constexpr double kCarDrawShadowAlpha = 0.5;
constexpr double kCarDrawBlack = 0;
constexpr double kCarDrawHingeAhead = 14;
// Degrees of turn for each unit of door_open, so a door opened to 6 stands 60 degrees out.
constexpr double kCarDrawDoorTurn = 10;

double car_draw_blend(const GMLInstance* self) { return gml::value_number(self->Slot(gml::kVarImageBlend)); }

// The scale comes from the instance being drawn, so shadow, car and door stretch together.
void car_draw_sprite(GMLInstance* self, double sprite, double frame, double x, double y, double angle, double colour,
                     double alpha)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(get(self, Builtin::image_xscale)),
                         Value(get(self, Builtin::image_yscale)), Value(angle), Value(colour), Value(alpha));
}

}  // namespace

void scene_start_car_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const qwv2::scene_start::SceneStartCarKind& kind = qwv2::scene_start::scene_start_car_kind(self);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double a = get(self, Builtin::image_angle);
    const double sprite = get(self, Builtin::sprite_index);
    const double frame = get(self, Builtin::image_index);
    const double blend = car_draw_blend(self);
    const double alpha = get(self, Builtin::image_alpha);
    // The shadow must come first, because the car is painted over it. Its one-pixel offset is in
    // room axes, so it falls right and down whatever the car's angle.
    car_draw_sprite(self, sprite, frame, x + 1, y + 1, a, kCarDrawBlack, kCarDrawShadowAlpha);
    car_draw_sprite(self, sprite, frame, x, y, a, blend, alpha);
    // The hinge is found by going 14 along the car, then hingeSide along a + 90, its left. At
    // angle 0 with hingeSide 22 that is (x + 14, y - 22), as y grows downwards. The image scale
    // does not enter into it.
    const double doorX = x + gml::lengthdir_x(kCarDrawHingeAhead, a) + gml::lengthdir_x(kind.hingeSide, a + 90);
    const double doorY = y + gml::lengthdir_y(kCarDrawHingeAhead, a) + gml::lengthdir_y(kind.hingeSide, a + 90);
    // Subtracting turns the door clockwise on screen: with a = 90 and door_open 3 it is drawn at
    // 60 degrees.
    car_draw_sprite(self, ToIndex(kind.door), 0, doorX, doorY, a - get(self, VariableId::door_open) * kCarDrawDoorTurn,
                    blend, alpha);
}

void objSceneStartTrunkLid_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The lid keeps no frame of its own; with no boot car in the room it is drawn at frame 0.
    GMLInstance* car = first_instance(ObjectId::objSceneStartTrunk);
    const double frame = car != nullptr ? get(car, VariableId::trunk_lid_frame) : 0;
    car_draw_sprite(self, get(self, Builtin::sprite_index), frame, get(self, Builtin::x), get(self, Builtin::y),
                    get(self, Builtin::image_angle), car_draw_blend(self), get(self, Builtin::image_alpha));
}
