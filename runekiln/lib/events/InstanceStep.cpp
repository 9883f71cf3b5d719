// The per-step procedure of one instance: previous position, path, sprite
// animation with the animation end event, the step event and the
// outside-room test.
#include <cmath>
#include <limits>

#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/events/EventSend.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableHooks.h"

namespace gml {

namespace {

struct PathSample {
    double x = 0.0;
    double y = 0.0;
};

// The point at a position along the path. A path record that keeps no
// points answers (0, 0), as an empty path does.
template <class P>
PathSample path_point(P& path, double position)
{
    if constexpr (requires { path.PositionToPoint(position).x; }) {
        auto point = path.PositionToPoint(position);
        return PathSample{point.x, point.y};
    } else {
        return PathSample{};
    }
}

double slot_number(const GMLInstance* self, int32_t variable) { return value_number(self->Slot(variable)); }

void set_slot(GMLInstance* self, int32_t variable, double number) { value_set_real(self->Slot(variable), number); }

// Moves the instance one step along its path. Speed is set to 0 on every
// path step so the collision pass does not move the instance again.
void follow_path(GMLInstance* self, double startX, double startY)
{
    // Path indexes of -1 and below name no path (ids start at 0).
    const GMLValue* index = self->Slot(kVarPathIndex);
    if (index->tag == ValueTag::Real && index->payload.real <= -1.0) return;
    Path* path = instance_path(self);
    if (!path) return;
    const double speed = slot_number(self, kVarPathSpeed);
    // A path of total weight 0 has no length to share out: any speed runs
    // past its end at once (instead of dividing 0 by 0).
    double advance;
    if (path->total != 0.0) advance = speed / path->total;
    else advance = speed == 0.0 ? 0.0 : std::copysign(std::numeric_limits<double>::infinity(), speed);
    const double position = slot_number(self, kVarPathPosition) + advance;

    if (position > 1.0) {
        set_slot(self, kVarPathIndex, -1.0);
        self->SetSpeed(0.0);
        set_slot(self, kVarPathPosition, 1.0);
        return;
    }
    const PathSample point = path_point(*path, position);
    self->SetDirection(point_direction(startX, startY, point.x, point.y));
    set_slot(self, kVarPathPosition, position);
    self->SetX(point.x);
    self->SetY(point.y);
    self->SetSpeed(0.0);
    if (position == 1.0) {
        set_slot(self, kVarPathPosition, 1.0);
        set_slot(self, kVarPathIndex, -1.0);
    }
}

// Frames of the sprite the core holds a slot for; 0 when unknown.
int32_t slot_frame_count(const SpriteSlot* slot) { return slot && slot->record ? slot->record->frameCount : 0; }

}  // namespace

void GMLInstanceCore::Step()
{
    GMLInstance* self = instance;
    if (!self) return;
    const double startX = x;
    const double startY = y;
    // As SetXPrevious and SetYPrevious do, without the calls.
    GMLValue* previousX = self->Slot(kVarXPrevious);
    GMLValue* previousY = self->Slot(kVarYPrevious);
    value_set_real(previousX, startX);
    if (self->core) self->core->xprevious = value_number(previousX);
    value_set_real(previousY, startY);
    if (self->core) self->core->yprevious = value_number(previousY);
    follow_path(self, startX, startY);

    SyncSpriteSlot();
    const double index = slot_number(self, kVarImageIndex) + slot_number(self, kVarImageSpeed);
    self->StoreImageIndex(index);
    FetchSpriteSlot();

    if (spriteSlot) {
        const double frames = slot_frame_count(spriteSlot);
        const double whole = std::trunc(index);
        if (frames > 1.0 && (whole >= frames || whole < 0.0)) {
            // Past the last frame: back to the frame the whole count falls
            // on (the fraction is dropped). Below frame 0: up to a value of
            // at least the frame count, which the next step wraps again.
            double wrapped = std::fmod(whole, frames);
            if (whole < 0.0) wrapped = frames + (wrapped < 0.0 ? wrapped + frames : wrapped);
            GMLValue* slot = self->Slot(kVarImageIndex);
            value_set_real(slot, wrapped);
            sync_image_index(self, slot);
            PerformEvent(kEventOther, kOtherAnimationEnd);
            // What the animation end handler wrote is overwritten.
            self->StoreImageIndex(wrapped);
        }
    } else if (index < 0.0) {
        self->StoreImageIndex(0.0);
    }

    send_event(this, kEventStep, kStepNormal);

    if (x < 0.0 || y < 0.0 || x > value_number(&room_width_global()) || y > value_number(&room_height_global()))
        send_event(this, kEventOther, kOtherOutsideRoom);
}

}  // namespace gml
