/*
 * Each executor passes its values straight to the font manager and does nothing while there is no
 * manager. The three setters change the state on the render side, so they affect only texts
 * executed after them. Both coloured draws end in one function, which lays the corner colours out
 * as a flat array.
 */
#include "runekiln/lib/graphics/TextDrawExecutors.h"

#include "runekiln/lib/resources/FontManager.h"

namespace gml {

void draw_set_font_exec(int32_t font)
{
    if (FontManager* fonts = FontManager::Instance()) fonts->SetRenderFont(font);
}

void draw_set_halign_exec(int32_t value)
{
    if (FontManager* fonts = FontManager::Instance()) fonts->SetRenderHalign(value);
}

void draw_set_valign_exec(int32_t value)
{
    if (FontManager* fonts = FontManager::Instance()) fonts->SetRenderValign(value);
}

void draw_text_exec(float x, float y, const TxString& text)
{
    if (text.Length() == 0) return;
    if (FontManager* fonts = FontManager::Instance()) fonts->DrawText(x, y, text);
}

void draw_text_colour_exec(float x, float y, const TxString& text, const GMLColor& c1, const GMLColor& c2,
                           const GMLColor& c3, const GMLColor& c4, float alpha)
{
    // Unit scale and zero angle make this the untransformed case; the tests for an empty text and
    // a missing manager are left to the callee.
    draw_text_transformed_colour_exec(x, y, text, 1.0f, 1.0f, 0.0f, c1, c2, c3, c4, alpha);
}

void draw_text_transformed_exec(float x, float y, const TxString& text, float xscale, float yscale, float angle)
{
    // A scale of exactly 0 passes this test. The coloured variant has no such test and hands
    // negative scales on.
    if (text.Length() == 0 || xscale < 0.0f || yscale < 0.0f) return;
    if (FontManager* fonts = FontManager::Instance()) fonts->DrawTextTransformed(x, y, text, xscale, yscale, angle);
}

void draw_text_transformed_colour_exec(float x, float y, const TxString& text, float xscale, float yscale, float angle,
                                       const GMLColor& c1, const GMLColor& c2, const GMLColor& c3, const GMLColor& c4,
                                       float alpha)
{
    if (text.Length() == 0) return;
    FontManager* fonts = FontManager::Instance();
    if (!fonts) return;
    // Four floats per corner, in the order c1 to c4: corner i starts at 4 * i, so the green of c3
    // (i = 2) lands at index 9. The one alpha is repeated for every corner. The array is local, so
    // the pointer is good only during the call below.
    float colours[16];
    const GMLColor* corners[4] = {&c1, &c2, &c3, &c4};
    for (int i = 0; i < 4; ++i) {
        colours[4 * i + 0] = static_cast<float>(corners[i]->red);
        colours[4 * i + 1] = static_cast<float>(corners[i]->green);
        colours[4 * i + 2] = static_cast<float>(corners[i]->blue);
        colours[4 * i + 3] = alpha;
    }
    fonts->DrawTextColoured(x, y, text, xscale, yscale, angle, colours);
}

}  // namespace gml
