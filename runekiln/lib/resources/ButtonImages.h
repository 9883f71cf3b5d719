// The pictures of game-controller buttons that texts show in place of a
// control name. All lie on one atlas page; there is one family of names per
// kind of pad (X-style and two families with square, circle, triangle and
// cross face buttons) in two sizes ("-16" and "-11"). The family is chosen
// when a picture is asked for, from the pad that drives player slot 0.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/system/TxSingleton.h"
#include "runekiln/lib/resources/AtlasPage.h"

namespace gml {

class ButtonImages : public TxSingleton<ButtonImages> {
public:
    static constexpr int32_t kSlots = 19;
    static constexpr int32_t kFamilies = 3;  // X-style, first and second cross family

    ButtonImages();
    ~ButtonImages() override;
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Loads base + ".png" and base + "_meta.bin" and looks every slot's
    // names up on the page (missing files: no pictures).
    void Load(const TxString& base);
    // Takes a page that is already read and looks the names up on it.
    void SetPage(std::unique_ptr<AtlasPage> page);

    // The first frame of the slot's picture for the pad in player slot 0;
    // sizes 0 and 1 give the "-11" picture, others none.
    const AtlasFrame* GetImage(int32_t slot, int32_t size) const;
    // The page's texture, for binding when inline pictures are drawn.
    TxPointer<TxTexture2d> GetTexture() const;
    // The entry index of a family's slot in a size (0 "-16", 1 "-11").
    int32_t EntryIndex(int32_t family, int32_t sizeTable, int32_t slot) const;

private:
    void FindEntries();

    std::unique_ptr<AtlasPage> page_;
    int32_t tables_[kFamilies * 2][kSlots];
};

// Loader stage 13: ButtonImages::Load on the instance.
void LoadButtonImages(const TxString& base);

}  // namespace gml
