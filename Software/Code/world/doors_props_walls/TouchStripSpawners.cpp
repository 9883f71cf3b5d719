/*
 * Lays out a line of pieces once, at creation, in the direction given by the spawner's
 * image_angle. Both creates share one routine and differ in piece and count. Positions come from
 * the instance's loop_index, read again on each pass, while the local counter alone bounds the
 * loop.
 */
#include "Software/Code/world/doors_props_walls/TouchStripSpawners.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

struct TouchStrip {
    ObjectId piece;
    int count;
};

constexpr TouchStrip kShortTouchStrip{ObjectId::objTouchAnimated, 8};
constexpr TouchStrip kTouchStrip{ObjectId::objTouchAnimatedTwin, 14};
constexpr double kTouchPitch = 4;

void lay_touch_strip(GMLInstance* self, const TouchStrip& strip)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (get(self, Builtin::image_angle) == 0) {
        set(self, VariableId::loop_index, 0);
        for (int i = 0; i < strip.count; ++i) {
            const double index = get(self, VariableId::loop_index);
            // With 8 pieces the index runs from 0 to 7, so the row spans x to x + 28.
            create(x + index * kTouchPitch, y + kTouchPitch, strip.piece);
            set(self, VariableId::loop_index, index + 1);
        }
    }
    // The angle is compared exactly and not wrapped here: -90 is not taken as 270.
    if (get(self, Builtin::image_angle) == 270) {
        set(self, VariableId::loop_index, 0);
        for (int i = 0; i < strip.count; ++i) {
            const double index = get(self, VariableId::loop_index);
            set(self, VariableId::created_id, create(x + kTouchPitch, y + index * kTouchPitch, strip.piece));
            // Set once create has returned, so it overrides an angle set by the piece's own
            // create.
            set_image_angle(get(self, VariableId::created_id), 90);
            set(self, VariableId::loop_index, index + 1);
        }
    }
}

}  // namespace

void short_touch_strip_create(GMLInstance* self, GMLInstance*) { lay_touch_strip(self, kShortTouchStrip); }
void touch_strip_create(GMLInstance* self, GMLInstance*) { lay_touch_strip(self, kTouchStrip); }
