/*
 * Wraps the recording templates in plain functions, one for each shape of command. The target call
 * is not made here: the arguments are stored in a command, and the call happens when the graphics
 * command thread reaches it. The member forms look up their singleton while recording, and record
 * nothing when it is missing.
 */
#include "runekiln/lib/graphics/FrameCommands.h"

#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/StateExecutors.h"
#include "runekiln/lib/graphics/ViewCommands.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

void command_push_graphics_display_mode(uint32_t width, uint32_t height, int32_t a, int32_t b, int32_t c)
{
    record_member_command(RunekilnGraphics::Instance(), &RunekilnGraphics::ApplyDisplayMode, width, height, a, b, c);
}

void command_push_4_ints(void (*function)(int32_t, int32_t, int32_t, int32_t), int32_t a, int32_t b, int32_t c,
                         int32_t d)
{
    record_frame_command(function, a, b, c, d);
}

// All four factors travel in one command, so colour and alpha blending change together.
void command_push_blend_factors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                                int32_t alphaDestination)
{
    record_frame_command(&set_blend_factors_exec, colourSource, colourDestination, alphaSource, alphaDestination);
}

void command_push_graphics_void(void (RunekilnGraphics::*function)())
{
    record_member_command(RunekilnGraphics::Instance(), function);
}

void command_push_room_manager_void() { record_member_command(RoomManager::Instance(), &RoomManager::DrawBackgrounds); }

void command_push_sprite_manager_void() { record_member_command(SpriteManager::Instance(), &SpriteManager::Flush); }

void command_push_renderer_int(void (BrasswingRenderer::*function)(int32_t), int32_t value)
{
    record_member_command(BrasswingRenderer::Instance(), function, value);
}

// The colour comes in by reference but is stored by value, so the caller's vector may go away at
// once.
void command_push_renderer_clear(uint32_t flags, const TxVector4& colour)
{
    record_member_command(BrasswingRenderer::Instance(), &BrasswingRenderer::Clear, flags, colour);
}

// frame_flush and screen_refresh use this to queue the reset or the present behind the drawing
// already recorded.
void command_push_int_int(void (*function)(int32_t), int32_t value) { record_frame_command(function, value); }

void command_push_void(void (*function)()) { record_frame_command(function); }

void command_push_view(int32_t xView, int32_t yView, int32_t wView, int32_t hView, double xPort, double yPort,
                       double wPort, double hPort, float angle, int32_t showBackgroundColour, int32_t backgroundColour)
{
    // The port rectangle keeps double precision in the command, while the angle is stored as
    // float.
    record_frame_command(&view_apply_exec, xView, yView, wView, hView, xPort, yPort, wPort, hPort, angle,
                         showBackgroundColour, backgroundColour);
}

}  // namespace gml
