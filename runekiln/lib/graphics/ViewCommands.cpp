/*
 * Carries a view command across the threads: one function spreads the struct into eleven plain
 * arguments for recording, the other rebuilds it for the room manager. A new field has to be added
 * to both, in matching order.
 */
#include "runekiln/lib/graphics/ViewCommands.h"

#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace gml {

void command_push_view_apply(const ViewCommand& command)
{
    // Neighbouring arguments share a type, so two swapped ones would still compile.
    command_push_view(command.xView, command.yView, command.wView, command.hView, command.xPort, command.yPort,
                      command.wPort, command.hPort, command.angle, command.showBackgroundColour,
                      command.backgroundColour);
}

void view_apply_exec(int32_t xView, int32_t yView, int32_t wView, int32_t hView, double xPort, double yPort,
                     double wPort, double hPort, float angle, int32_t showBackgroundColour, int32_t backgroundColour)
{
    RoomManager& rooms = RoomManager::Get();
    // A field not copied below would keep its default, such as angle 0.
    ViewCommand command;
    command.xView = xView;
    command.yView = yView;
    command.wView = wView;
    command.hView = hView;
    command.xPort = xPort;
    command.yPort = yPort;
    command.wPort = wPort;
    command.hPort = hPort;
    command.angle = angle;
    command.showBackgroundColour = showBackgroundColour;
    command.backgroundColour = backgroundColour;
    rooms.ExecuteViewCommand(command);
}

}  // namespace gml
