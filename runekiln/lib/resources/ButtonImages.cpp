/*
 * Resolves controller-button names to atlas entry indices once per page, so that asking for a
 * picture needs no name search. Load reads a page and hands it to SetPage, which stores it and
 * refills the index tables; GetImage then picks a family from the current pad and follows its
 * index to a frame. The tables hold indices into page_, so the two must change together.
 */
#include "runekiln/lib/resources/ButtonImages.h"

#include "engine/input/TxController.h"
#include "engine/input/TxInputManager.h"
#include "engine/render/TxTexture2d.h"

namespace gml {
namespace {

// Entry names of each slot per family; slot 18 has none.
constexpr const char* kButtonNames[ButtonImages::kSlots][ButtonImages::kFamilies] = {
    {"x-dpad-left", "dpad-left", "dpad-left"},
    {"x-dpad-right", "dpad-right", "dpad-right"},
    {"x-dpad-up", "dpad-up", "dpad-up"},
    {"x-dpad-down", "dpad-down", "dpad-down"},
    {"x-X", "square", "square"},
    {"x-B", "circle", "circle"},
    {"x-Y", "triangle", "triangle"},
    {"x-A", "cross", "cross"},
    {"x-left-stick", "left-stick", "left-stick"},
    {"x-right-stick", "right-stick", "right-stick"},
    {"x-left-stick-button", "left-stick-button", "left-stick-button"},
    {"x-right-stick-button", "right-stick-button", "right-stick-button"},
    {"x-LB", "L1", "L1"},
    {"x-RB", "R1", "R1"},
    {"x-LT", "L2", "L2"},
    {"x-RT", "R2", "R2"},
    {"x-start", "ps3-start", "ps4-options"},
    {"x-back", "ps3-select", "Touchpad"},
    {nullptr, nullptr, nullptr},
};

constexpr int32_t kLargeTable = 0;  // "-16"
constexpr int32_t kSmallTable = 1;  // "-11"

}  // namespace

// Runs without a page, which sets every table cell to -1; the array has no initialiser of its own,
// so EntryIndex would otherwise read indeterminate values before the first Load.
ButtonImages::ButtonImages() { FindEntries(); }
ButtonImages::~ButtonImages() = default;

void ButtonImages::Load(const TxString& base)
{
    auto page = std::make_unique<AtlasPage>();
    page->Load(base + ".png", base + "_meta.bin");
    SetPage(std::move(page));
}

void ButtonImages::SetPage(std::unique_ptr<AtlasPage> page)
{
    // Destroys the previous page, so frame pointers that GetImage returned earlier must not be
    // kept across this call.
    page_ = std::move(page);
    FindEntries();
}

void ButtonImages::FindEntries()
{
    for (int32_t family = 0; family < kFamilies; ++family)
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            const char* name = kButtonNames[slot][family];
            int32_t large = -1;
            int32_t small = -1;
            if (name && page_) {
                large = page_->FindEntry(TxString(name) + "-16");
                small = page_->FindEntry(TxString(name) + "-11");
            }
            // The two sizes of a family take neighbouring rows: family 1 has "-16" in row 2 and
            // "-11" in row 3, so row 3, slot 7 holds the entry of "cross-11".
            tables_[family * 2 + kLargeTable][slot] = large;
            tables_[family * 2 + kSmallTable][slot] = small;
        }
}

int32_t ButtonImages::EntryIndex(int32_t family, int32_t sizeTable, int32_t slot) const
{
    if (family < 0 || family >= kFamilies || sizeTable < 0 || sizeTable > 1 || slot < 0 || slot >= kSlots) return -1;
    return tables_[family * 2 + sizeTable][slot];
}

const AtlasFrame* ButtonImages::GetImage(int32_t slot, int32_t size) const
{
    // Family 0 stands when there is no input manager, no pad or another pad type. The pad is read
    // on each call, so pictures follow a change of pad without a reload.
    int32_t family = 0;
    if (TxInputManager* input = TxInputManager::Instance()) {
        const TxPointer<TxController> pad = input->GetPlayerController(0);
        if (pad && pad->GetPadType() == kTxPadTypeCrossFamilyA) family = 1;
        if (pad && pad->GetPadType() == kTxPadTypeCrossFamilyB) family = 2;
    }
    if (size != 0 && size != 1) return nullptr;
    const int32_t index = EntryIndex(family, kSmallTable, slot);
    if (index < 0 || !page_) return nullptr;
    const AtlasEntry* entry = page_->GetEntry(index);
    return entry && !entry->frames.empty() ? &entry->frames.front() : nullptr;
}

TxPointer<TxTexture2d> ButtonImages::GetTexture() const { return page_ ? page_->texture : TxPointer<TxTexture2d>(); }

void LoadButtonImages(const TxString& base) { ButtonImages::Get().Load(base); }

}  // namespace gml
