/*
 * Moves a glowing marker after the player along grid paths while enemies, standing or downed,
 * exist. Create makes one path and keeps its id in grid_path; Step refills that path at each
 * search and Draw shows the marker. Ctrl with the key press switches visibility, which does not
 * stop the movement in Step.
 */
#include "Software/Code/characters/executions/ChaseMarker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The timer counts 10 steps down and the search runs on the one after, so searches are 11 steps
// apart.
constexpr double kMarkerWait = 10;
constexpr double kMarkerJump = 70;
constexpr double kMarkerRunSpeed = 10;
constexpr double kMarkerWhite = 16777215, kMarkerRed = 255, kMarkerBlack = 0;
constexpr double kMarkerFade = 0.01;
constexpr double kCtrlKey = 17;

}  // namespace

void objPlayerOverlayToggle_Create(GMLInstance* self, GMLInstance*)
{
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::grid_path, path.Number());
    set(self, VariableId::repath_timer, 1.0);
    set(self, VariableId::glow, 0.0);
}

void objPlayerOverlayToggle_Step(GMLInstance* self, GMLInstance*)
{
    // With neither kind of enemy present the timer stands still too, and no new path is started.
    if (!exists(ObjectId::objEnemyParent) && !exists(ObjectId::objEnemyDowned)) return;
    if (get(self, VariableId::repath_timer) > 0.0) {
        set(self, VariableId::repath_timer, get(self, VariableId::repath_timer) - 1.0);
        return;
    }
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
        const double px = get(player, Builtin::x), py = get(player, Builtin::y);
        // A marker more than 70 pixels behind is put on the player first, so the search below then
        // starts and ends at the same point.
        if (gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), px, py) > kMarkerJump) {
            set(self, Builtin::x, px);
            set(self, Builtin::y, py);
        }
        Value found;
        Value path(get(self, VariableId::grid_path));
        gml::mp_grid_path(found.out(), global(GlobalSlot::motion_grid), path, Value(get(self, Builtin::x)),
                          Value(get(self, Builtin::y)), Value(px), Value(py), Value(1.0));
        // When no path is found, path_start is skipped; the timer is still reset, so the search is
        // repeated later.
        if (found.Number() > 0.0) {
            Value ignored;
            gml::path_start(ignored.out(), self, path, Value(kMarkerRunSpeed), Value(0.0), Value(1.0));
        }
    }
    set(self, VariableId::repath_timer, kMarkerWait);
}

// Glow sets colour and size: 0 gives grey at radius 8, 1 gives dark red at radius 14. It loses
// 0.01 per draw, so a full glow lasts about 100 draws.
void objPlayerOverlayToggle_Draw(GMLInstance* self, GMLInstance*)
{
    const double glow = get(self, VariableId::glow);
    set(self, VariableId::glow_colour, merge_colour(merge_colour(kMarkerWhite, kMarkerRed, glow), kMarkerBlack, 0.5));
    // Additive blending makes the black rim add nothing, giving a soft edge. The mode must go back
    // to 0 or later drawing would be additive as well.
    qwv2::props::set_blend_mode(1.0);
    qwv2::props::draw_circle_shaded(get(self, Builtin::x), get(self, Builtin::y), glow * 6.0 + 8.0,
                                    get(self, VariableId::glow_colour), kMarkerBlack, false);
    qwv2::props::set_blend_mode(0.0);
    if (glow > 0.0) set(self, VariableId::glow, glow - kMarkerFade);
}

void objPlayerOverlayToggle_KeyPressG(GMLInstance* self, GMLInstance* other)
{
    Value held;
    gml::keyboard_check(held.out(), self, other, Value(kCtrlKey));
    if (!(held.Number() > 0.0)) return;
    set(self, Builtin::visible, get(self, Builtin::visible) == 0.0 ? 1.0 : 0.0);
}
