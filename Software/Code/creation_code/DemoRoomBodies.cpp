#include "Software/Code/creation_code/DemoRoomBodies.h"

#include "Software/Code/creation_code/BodyForms.h"

namespace {

using namespace qwv2::creation_code;

// The demo strip's sprite has four frames; the last one closes the strip.
constexpr double kDemoStripEndFrame = 3;

}  // namespace

void icc_304_218305(GMLInstance* self, GMLInstance*)
{
    set_variable_from(self, VariableId::end_sprite, Builtin::sprite_index);
    set_variable(self, VariableId::end_frame, kDemoStripEndFrame);
}
