// The exit vehicle's draw: the body under it, the shadow, the vehicle, its
// shading (darkening) and, once the room is clear and the door open, the
// bobbing pointer arrow beside the door.
#include "Software/Code/scenes/scene_start/ExitVehicle.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kVehicleDrawBody = ToIndex(SpriteId::sprite_1331);
constexpr double kVehicleDrawShading = ToIndex(SpriteId::sprite_1332);
constexpr double kVehicleDrawBlack = 0;
constexpr double kVehicleDrawGrey = 8421504;
constexpr double kVehicleDrawWhite = 16777215;
constexpr double kVehicleDrawShadowAlpha = 0.5;
// The door moves in quarters, so the arrow shows at frames 13.75 and 14 and is gone once a closing
// door reaches 13.5.
constexpr double kVehicleDrawArrowFrom = 13.5;
constexpr double kVehicleDrawArrowCorner = 36;
constexpr double kVehicleDrawBob = 2;
constexpr double kVehicleDrawBobStep = 4;

void vehicle_draw(GMLInstance* self, double sprite, double frame, double x, double y, double colour, double alpha)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(get(self, Builtin::image_xscale)),
                         Value(get(self, Builtin::image_yscale)), Value(get(self, Builtin::image_angle)), Value(colour),
                         Value(alpha));
}

void vehicle_draw_blend_mode(double mode)
{
    Value value(mode);
    gml::draw_set_blend_mode(value);
}

double vehicle_draw_count(ObjectId object)
{
    // instance_number also counts instances of child objects, so asking for a parent covers every
    // object derived from it.
    Value index(ToIndex(object)), count;
    gml::instance_number(count.out(), index.get());
    return count.Number();
}

bool vehicle_draw_arrow_shown(GMLInstance* self)
{
    if (vehicle_draw_count(ObjectId::objEnemyDowned) + vehicle_draw_count(ObjectId::objEnemyParent) != 0) return false;
    if (get(self, Builtin::image_index) <= kVehicleDrawArrowFrom) return false;
    // Asked only after the enemy and door tests have passed. The answer serves as a yes or no; the
    // sprite drawn comes from the vehicle's portrait variable.
    Value choice;
    room_based_sprite_choice(choice.out(), self, self);
    return choice.Number() > 0;
}

// The arrow beside the door corner (36, 36) turned with the vehicle, bobbing
// along the vehicle's side.
void vehicle_draw_arrow(GMLInstance* self)
{
    const double angle = get(self, Builtin::image_angle);
    const double dir = get(self, VariableId::dir);
    // These are the reach of the bob on each axis, at right angles to the vehicle's angle. At
    // angle 0, a is 0 and b is 2, so the arrow moves up and down by 2; at angle 90 it moves left
    // and right. dir gains 4 each time the arrow is drawn, so one cycle takes 90 draws.
    const double a = gml::lengthdir_x(kVehicleDrawBob, angle - 90);
    const double b = gml::lengthdir_y(kVehicleDrawBob, angle - 90);
    set(self, VariableId::offset_x, gml::lengthdir_x(a, dir));
    set(self, VariableId::offset_y, gml::lengthdir_y(b, dir));
    const double c = cosd(angle);
    const double s = sind(angle);
    // Turns the corner counterclockwise with y pointing down. Angle 0 keeps (36, 36), and angle 90
    // gives (36, -36), which is right and up. The vehicle's scale is applied after the turn.
    const double rx = kVehicleDrawArrowCorner * c + kVehicleDrawArrowCorner * s;
    const double ry = -kVehicleDrawArrowCorner * s + kVehicleDrawArrowCorner * c;
    const double x = get(self, Builtin::x) + rx * get(self, Builtin::image_xscale) + get(self, VariableId::offset_x);
    const double y = get(self, Builtin::y) + ry * get(self, Builtin::image_yscale) + get(self, VariableId::offset_y);
    // On the vehicle, portrait holds the arrow sprite that the create event stored. The arrow
    // turns with the vehicle but ignores its scale, blend and alpha.
    gml::draw_sprite_ext(Value(get(self, VariableId::portrait)), Value(1), Value(x), Value(y), Value(1), Value(1),
                         Value(angle), Value(kVehicleDrawWhite), Value(1));
    set(self, VariableId::dir, dir + kVehicleDrawBobStep);
}

}  // namespace

void objExitVehicle_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double sprite = get(self, Builtin::sprite_index);
    const double frame = get(self, Builtin::image_index);
    const double blend = gml::value_number(self->Slot(gml::kVarImageBlend));
    const double alpha = get(self, Builtin::image_alpha);
    // Later calls cover earlier ones, so the body must come first and the shadow before the
    // vehicle.
    vehicle_draw(self, kVehicleDrawBody, get(self, VariableId::body_frame), x, y, blend, alpha);
    // The shadow is one pixel right and down, and its alpha stays at 0.5 even when the vehicle's
    // own alpha changes.
    vehicle_draw(self, sprite, frame, x + 1, y + 1, kVehicleDrawBlack, kVehicleDrawShadowAlpha);
    vehicle_draw(self, sprite, frame, x, y, blend, alpha);
    // The blend mode is shared drawing state. Only the shading uses mode 2; without the return to
    // 0 below, the arrow and whatever is drawn next would use it too.
    vehicle_draw_blend_mode(2);
    vehicle_draw(self, kVehicleDrawShading, 0, x, y, kVehicleDrawGrey, alpha);
    vehicle_draw_blend_mode(0);
    if (vehicle_draw_arrow_shown(self)) vehicle_draw_arrow(self);
}
