/*
 * Turns script arguments into a display-mode command in one function and a 16-byte settings record
 * in the other. Neither calls the other, so a script that wants both must make both calls.
 */
#include "runekiln/lib/graphics/WindowBuiltins.h"

#include "engine/files/TxFile.h"
#include "engine/files/TxKeptFile.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/FrameFlush.h"

namespace gml {

void window_set_mode(const GMLValue* width, const GMLValue* height, const GMLValue* a, const GMLValue* b,
                     const GMLValue* c)
{
    flush_destroy_queue_outside_handlers();
    command_push_int_int(&RunekilnGraphics::PresentFrame, 0);
    // The sizes pass through as unsigned without a range check, so -1 becomes 4294967295.
    command_push_graphics_display_mode(static_cast<uint32_t>(arg_int(width)), static_cast<uint32_t>(arg_int(height)),
                                       arg_real(a) > 0.0 ? 1 : 0, arg_real(b) > 0.0 ? 1 : 0, arg_real(c) > 0.0 ? 1 : 0);
    flush_destroy_queue_outside_handlers();
    command_push_int_int(&RunekilnGraphics::PresentFrame, 0);
}

void window_settings_save(const GMLValue* a, const GMLValue* b, const GMLValue* width, const GMLValue* height,
                          const GMLValue* third)
{
    const bool first = arg_real(a) > 0.0;
    const bool second = arg_real(b) > 0.0;
    // The second flag counts only together with the first: a = 0, b = 1 gives 0, not 2.
    const int32_t mode = first && second ? 2 : (first ? 1 : 0);
    TxString path("config:window.dat");
    path.NormalizeSlashes();
    uint8_t bytes[16];
    platform::ByteWriter out(bytes, sizeof bytes);
    // The order of these writes is the file layout, and four int32 fill the buffer exactly; a
    // fifth needs a larger array.
    out.WriteI32(arg_int(width));
    out.WriteI32(arg_int(height));
    out.WriteI32(arg_int(third));
    out.WriteI32(mode);
    // Replaced whole, so that a stop inside the write keeps the old settings.
    TxReplaceKeptFile(path, bytes, sizeof bytes);
}

}  // namespace gml
