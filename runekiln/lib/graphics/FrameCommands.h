// Recording of frame commands: a deferred call (a free function, or a
// member function of one of the graphics singletons) with its arguments
// already converted to their stored types, placed in the graphics context's
// command block and pushed on its command list. The graphics command thread
// rebuilds the parameters and makes the call, then releases the command in
// place; the block is reclaimed as a whole at the end of the tick.
//
// Stored types: reals as float, integers as int32, flags as bool, colours
// as one packed integer (StoredColour, rebuilt as a GMLColor when the call
// is made), texts as TxString copies owned by the command.
//
// Without a graphics context nothing is recorded.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/TxString.h"
#include "engine/core/TxVector.h"
#include "engine/render/TxForwardAllocator.h"
#include "engine/threads/TxServiceCommand.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace gml {

class BrasswingRenderer;

// A colour as the command keeps it: the packed 0x00BBGGRR integer.
struct StoredColour {
    int32_t packed = 0;
    operator GMLColor() const { return GMLColor(packed); }  // NOLINT: converts when the call is made
};

// The same, kept unsigned (the draw-colour kind).
struct StoredUnsignedColour {
    uint32_t packed = 0;
    operator GMLColor() const { return GMLColor(static_cast<int32_t>(packed)); }  // NOLINT
};

template <class Target, class Signature, class Stored>
using FrameCommand = TxServiceCommand<TxForwardAllocator, Target, Signature, Stored>;

// Records function(stored...) with the parameters of the function made from
// the stored values when it runs.
template <class... P, class... S>
inline void record_frame_command(void (*function)(P...), S... stored)
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (graphics == nullptr) return;
    using Command = FrameCommand<void, void(P...), void(S...)>;
    static_assert(alignof(Command) <= TxForwardAllocator::kAlignment, "frame commands are 8-byte aligned");
    graphics->PushCommand(Command::Create(graphics->CommandAllocator(), function, std::move(stored)...));
}

// Records (target->*function)(stored...).
template <class T, class... P, class... S>
inline void record_member_command(T* target, void (T::*function)(P...), S... stored)
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (graphics == nullptr || target == nullptr) return;
    using Command = FrameCommand<T*, void(P...), void(S...)>;
    static_assert(alignof(Command) <= TxForwardAllocator::kAlignment, "frame commands are 8-byte aligned");
    graphics->PushCommand(Command::Create(graphics->CommandAllocator(), target, function, std::move(stored)...));
}

// The kinds the graphics context records by name.

// RunekilnGraphics::ApplyDisplayMode (width, height, a, b, c).
void command_push_graphics_display_mode(uint32_t width, uint32_t height, int32_t a, int32_t b, int32_t c);
// A free function of four ints (surface creation).
void command_push_4_ints(void (*function)(int32_t, int32_t, int32_t, int32_t), int32_t a, int32_t b, int32_t c,
                         int32_t d);
// set_blend_factors_exec with four blend-mode values.
void command_push_blend_factors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                                int32_t alphaDestination);
// A member of the graphics context without arguments (the pops at the end
// of a view).
void command_push_graphics_void(void (RunekilnGraphics::*function)());
// RoomManager::DrawBackgrounds.
void command_push_room_manager_void();
// SpriteManager::Flush.
void command_push_sprite_manager_void();
// A member of the renderer taking one int (SetScissorTest, SetFrameFlag).
void command_push_renderer_int(void (BrasswingRenderer::*function)(int32_t), int32_t value);
// BrasswingRenderer::Clear with the flags and the colour.
void command_push_renderer_clear(uint32_t flags, const TxVector4& colour);
// A free function of one int.
void command_push_int_int(void (*function)(int32_t), int32_t value);
// A free function without arguments.
void command_push_void(void (*function)());
// view_apply_exec (view x, y, w, h; port x, y, w, h; angle; background fill
// on, its colour).
void command_push_view(int32_t xView, int32_t yView, int32_t wView, int32_t hView, double xPort, double yPort,
                       double wPort, double hPort, float angle, int32_t showBackgroundColour, int32_t backgroundColour);

}  // namespace gml
