// Two sprites on two atlas pages of the same texels, two frames side by side:
// the first page's frames are told from the alpha mask its texture load
// makes (trimmed, marked opaque), the second page's are left as they are, so
// that a pixel test draws one picture through both roads and compares them.
#pragma once

#include "tests/Software/Code/ClearPassPixels.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/TxAlphaMask.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"

namespace twopages {

// Installs both pages and the two sprites on them. `frame` is a frame's width
// and height; the page is two frames wide with two columns between them;
// `texels` makes the page's RGBA texels (the texture takes them). A test
// checks HasFatalFailure() after it.
inline void install_two_sprite_pages(int32_t frame, const std::function<uint8_t*()>& texels, int32_t toldSprite,
                                     int32_t untoldSprite)
{
    const int32_t pageWidth = 2 * frame + 2;
    gml::AtlasManager* atlases = gml::AtlasManager::Instance();
    atlases->InstallPages(2);
    std::vector<int32_t> pages(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), -1);
    pages[static_cast<size_t>(toldSprite)] = 0;
    pages[static_cast<size_t>(untoldSprite)] = 1;
    const float pw = static_cast<float>(pageWidth);
    const float f = static_cast<float>(frame);
    const auto side = static_cast<uint32_t>(frame);
    const rk_test::Bytes meta =
        rk_test::meta_bytes(pageWidth, frame,
                            {{"frames",
                              {{side, side, 0, 0, 0.0f, 0.0f, f / pw, 1.0f},
                               {side, side, side + 2, 0, (f + 2) / pw, 0.0f, (2 * f + 2) / pw, 1.0f}}}});
    for (int32_t page = 0; page < 2; ++page) {
        gml::AtlasPageSlot* slot = atlases->GetPage(page, false);
        slot->page = std::make_unique<gml::AtlasPage>();
        platform::ByteReader in(meta.data.data(), meta.data.size());
        ASSERT_TRUE(slot->page->ReadMeta(in));
        slot->page->texture = CreateTextureFromStream(
            TxPointer<TxStream>(new TxMemoryStream(texels(), pageWidth * frame * 4, true)), 0, pageWidth, frame, 0);
        ASSERT_TRUE(slot->page->texture->WaitUntilLoaded());
        const std::shared_ptr<const TxAlphaMask> mask = slot->page->texture->TakeAlphaMask();
        ASSERT_TRUE(mask) << "the load notes the texels' alphas";
        if (page == 0) slot->page->TrimFrames(*mask);
    }
    atlases->InstallSpritePages(pages);
}

// The frames of the first page, as the mask told them.
inline const std::vector<gml::AtlasFrame>& told_frames()
{
    return gml::AtlasManager::Instance()->GetPage(0, false)->page->GetEntry(0)->frames;
}

}  // namespace twopages
