/*
 * Creates instances whose course comes from the mouse: one shot for each call of the held handler,
 * and a ring of slow pieces for each click. The gun's create has to run first, because the held
 * handler reads last_shot. Each new shot receives the previous shot's id in frame_count, so the
 * shots form a chain from the newest back to the oldest.
 */
#include "Software/Code/world/interaction_points/MouseAimedGun.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// Stands for no previous shot; exists() fails on it, so the first shot gets no link.
constexpr double kNoShot = -1234;
constexpr double kShotSpeed = 8;
constexpr double kBurstPieces = 8;
constexpr double kPieceDrift = 0.05;

struct Pointer {
    double x, y;
};

Pointer pointer()
{
    Value mx, my;
    gml::mouse_x_get(mx.out());
    gml::mouse_y_get(my.out());
    return {mx.Number(), my.Number()};
}

}  // namespace

void mouse_aimed_gun_create(GMLInstance* self, GMLInstance*) { set(self, VariableId::last_shot, kNoShot); }

void mouse_aimed_gun_held(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double id = create(x, y, ObjectId::objMouseGunShot);
    GMLInstance* shot = instance_of(id);
    // A full pool made no shot: nothing to aim, the last link stays.
    if (shot == nullptr) return;
    set(self, VariableId::spawned, id);
    // Becomes an offset of -1 to 1 degree below: with the pointer at 90 and a spread of 0.5, the
    // shot leaves at 89.5.
    const double spread = gml::random_real(2);
    const Pointer at = pointer();
    set(shot, Builtin::direction, gml::point_direction(x, y, at.x, at.y) - 1 + spread);
    set(shot, Builtin::speed, kShotSpeed);
    set(shot, Builtin::image_angle, get(shot, Builtin::direction));
    const double last = get(self, VariableId::last_shot);
    if (exists(static_cast<int32_t>(last))) set(shot, VariableId::frame_count, last);
    set(self, VariableId::last_shot, id);
}

void click_burst_press(GMLInstance* self, GMLInstance*)
{
    const Pointer at = pointer();
    for (int n = 0; n < kBurstPieces; ++n) {
        const double oy = gml::random_real(16);
        const double ox = gml::random_real(16);
        // The piece lands within 8 pixels of the pointer on each axis, then drifts directly away
        // from it.
        const double id = create(at.x - 8 + ox, at.y - 8 + oy, ObjectId::objClickBurstPiece);
        GMLInstance* piece = instance_of(id);
        if (piece == nullptr) continue;
        set(self, VariableId::spawned, id);
        set(piece, Builtin::direction,
            gml::point_direction(at.x, at.y, get(piece, Builtin::x), get(piece, Builtin::y)));
        set(piece, Builtin::speed, kPieceDrift);
    }
}
