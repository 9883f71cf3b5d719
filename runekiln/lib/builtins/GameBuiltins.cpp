#include "runekiln/lib/builtins/GameBuiltins.h"

#include "engine/threads/TxThread.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

// Blend factors used while the screen is copied: one, zero for colour (the
// screen's colour is taken as it is) and zero, one for alpha (the sprite
// keeps its own).
constexpr int32_t kCaptureBlend[4] = {5, 4, 4, 5};

}  // namespace

GMLValue* sprite_create_from_screen(GMLValue* result, const GMLValue* name)
{
    int32_t kept[4];
    get_blend_factors(kept);
    set_blend_factors(kCaptureBlend[0], kCaptureBlend[1], kCaptureBlend[2], kCaptureBlend[3]);

    int32_t width = static_cast<int32_t>(graphics_base_width());
    int32_t height = static_cast<int32_t>(graphics_base_height());
    SpriteManager* sprites = SpriteManager::Instance();
    int32_t sprite = -1;
    if (sprites) {
        ArgText text(name);
        sprite = sprites->AddNamedSprite(TxString(text.View()), width, height, 0);
    }
    if (sprite < 0) {
        // No slot: put the blend factors back and report no sprite (0 would
        // name a real sprite).
        set_blend_factors(kept[0], kept[1], kept[2], kept[3]);
        return value_init_real(result, -1.0);
    }

    // A headless runtime has no graphics object: the sprite stays empty.
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance())
        graphics->RecordSpriteFromScreen(sprite, width, height);
    set_blend_factors(kept[0], kept[1], kept[2], kept[3]);

    HandleRegistry::Get().Sprites().CreateAt(sprite);
    return value_init_real(result, static_cast<double>(sprite));
}

GMLValue* screen_save(GMLValue* result, const GMLValue* name)
{
    sprite_create_from_screen(result, name);
    return value_init_real(result, 0.0);
}

GMLValue* show_message(GMLValue* result, const GMLValue* text)
{
    // The application's message operation shows nothing here; without an
    // application the text goes nowhere.
    if (RunekilnApplication* program = RunekilnApplication::GetInstance()) {
        ArgText message(text);
        // The key or click that closed a box is not the game's.
        if (program->ShowMessage(TxString(message.Data(), message.Length())))
            if (InputManager* input = InputManager::Instance()) input->LeaveDialogPresses();
    }
    return value_init_real(result, 0.0);
}

GMLValue* sleep(GMLValue* result, const GMLValue* milliseconds)
{
    int32_t ms = arg_int(milliseconds);
    if (ms > 0) TxThread::Sleep(static_cast<uint32_t>(ms));
    return value_init_real(result, 0.0);
}

GMLValue* game_end(GMLValue* result)
{
    value_set_real(&end_request_global(), 1.0);
    return value_init_real(result, 0.0);
}

GMLValue* game_restart(GMLValue* result)
{
    GMLValue off;
    value_init_zero(&off);
    graphics_set_draw_enabled(&off);
    value_set_real(&restart_request_global(), 1.0);
    return value_init_real(result, 0.0);
}

GMLValue* return_undefined(GMLValue* result) { return value_make(result, ValueTag::Undefined); }

}  // namespace gml
