#include "runekiln/lib/graphics/ViewCommands.h"

namespace gml {

void command_push_view_apply(const ViewCommand&)
{
    // The graphics command list is attached by the graphics pipeline.
}

}  // namespace gml
