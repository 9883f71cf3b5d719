/*
 * Gathers an instance's image variables into one record and passes it to the installed recorder.
 * The record is a local, so the recorder may use the reference only during the call.
 */
#include "runekiln/lib/events/DefaultDraw.h"

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace gml {

namespace {

DefaultDrawRecorder g_recorder = nullptr;

// The scalar view (element 0 of an array) of a built-in variable.
double read(const GMLInstance* self, int32_t variable) { return value_number(self->Slot(variable)); }

}  // namespace

void set_default_draw_recorder(DefaultDrawRecorder recorder) { g_recorder = recorder; }

void instance_default_draw(GMLInstance* self)
{
    if (!self || !g_recorder) return;
    // Filled by position: the order must match the fields of DefaultDrawArgs, and since all are
    // doubles a swapped pair would still compile.
    const DefaultDrawArgs args{
        read(self, kVarSpriteIndex), read(self, kVarImageIndex),  read(self, kVarX),
        read(self, kVarY),           read(self, kVarImageXScale), read(self, kVarImageYScale),
        read(self, kVarImageAngle),  read(self, kVarImageBlend),  read(self, kVarImageAlpha),
    };
    g_recorder(args);
}

}  // namespace gml
