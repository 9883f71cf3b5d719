/*
 * Checks which picture of a small hand-built atlas page comes back for a button slot, a size and
 * the connected pad type. The fixture creates the input manager, then the ButtonImages singleton,
 * and hands it the page; a test may then connect a pad, and Picture turns the returned frame into
 * a number through its width. Since that width equals the entry's position on the page, an
 * expected value such as 13 can be worked out from the list of names in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/input/TxInputManager.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/resources/ControlImageLookup.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace {

// A page with each picture named once per size; a picture's frame width is
// its entry position, so a test can tell the entries apart.
std::unique_ptr<gml::AtlasPage> button_page(const std::vector<std::string>& names)
{
    std::vector<rk_test::EntryBytes> entries;
    for (const std::string& name : names)
        for (const char* size : {"-16", "-11"}) {
            // The position is read before the push, so the first name gets 0 for "-16" and 1 for
            // "-11", and the third, ps3-start, gets 4 and 5.
            const uint32_t position = static_cast<uint32_t>(entries.size());
            entries.push_back({name + size, {{position, 11, 0, 0, 0.0f, 0.0f, 0.1f, 0.1f}}});
        }
    const rk_test::Bytes bytes = rk_test::meta_bytes(256, 256, entries);
    auto page = std::make_unique<gml::AtlasPage>();
    platform::ByteReader in(bytes.data.data(), bytes.data.size());
    page->ReadMeta(in);
    return page;
}

// A gamepad of a given pad type.
class TypedPad : public inputtest::FakeController {
public:
    TypedPad(int32_t id, int32_t padType) : FakeController(kTxControllerGamepad, id) { SetPadType(padType); }
};

class ButtonImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TxInputManager::Create();
        gml::ButtonImages::Create();
        gml::ButtonImages::Instance()->SetPage(
            button_page({"x-A", "cross", "ps3-start", "ps3-select", "ps4-options", "Touchpad", "x-start", "x-back"}));
    }
    void TearDown() override
    {
        gml::ButtonImages::Destroy();
        TxInputManager::Destroy();
    }

    void ConnectPad(int32_t padType)
    {
        TxInputManager::Instance()->AddController(TxPointer<TxController>(new TypedPad(1, padType)));
    }

    // The "-11" picture's name index: its entry position is 2 × name + 1.
    static int32_t Picture(int32_t slot, int32_t size)
    {
        // Position 0 is a real entry (x-A-16), so a missing frame must be told by -1 and not by 0.
        const gml::AtlasFrame* frame = gml::ButtonImages::Instance()->GetImage(slot, size);
        return frame ? static_cast<int32_t>(frame->width) : -1;
    }
};

TEST_F(ButtonImagesTest, NoControllerGivesTheXStylePictures)
{
    EXPECT_EQ(Picture(7, 0), 1) << "x-A-11";
    EXPECT_EQ(Picture(7, 1), 1);
    EXPECT_EQ(Picture(16, 0), 13) << "x-start-11";
    EXPECT_EQ(Picture(0, 0), -1) << "not on the page";
}

TEST_F(ButtonImagesTest, PadTypeChoosesTheFamily)
{
    struct Case {
        int32_t padType;
        int32_t slot;
        int32_t picture;
    };
    const Case cases[] = {
        {kTxPadTypeCrossFamilyA, 7, 3}, {kTxPadTypeCrossFamilyA, 16, 5}, {kTxPadTypeCrossFamilyA, 17, 7},
        {kTxPadTypeCrossFamilyB, 7, 3}, {kTxPadTypeCrossFamilyB, 16, 9}, {kTxPadTypeCrossFamilyB, 17, 11},
        {kTxPadTypeXInput, 7, 1},       {kTxPadTypeOther, 17, 15},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh singletons, so the pad of the case before is gone and id 1
        // can be used again. The last case stays set up for the TearDown that gtest runs itself.
        TearDown();
        SetUp();
        ConnectPad(c.padType);
        EXPECT_EQ(Picture(c.slot, 0), c.picture) << c.padType << " slot " << c.slot;
    }
}

TEST_F(ButtonImagesTest, SlotsAndSizesWithoutPictures)
{
    for (int32_t size : {0, 1, 2, -1}) EXPECT_EQ(Picture(18, size), -1) << size;
    // Slot 7 has a picture at sizes 0 and 1, so its -1 here comes from the size alone.
    for (int32_t slot = -1; slot <= 19; ++slot) EXPECT_EQ(Picture(slot, 2), -1) << slot;
    EXPECT_EQ(Picture(19, 0), -1);
    EXPECT_EQ(Picture(-1, 0), -1);
}

TEST_F(ButtonImagesTest, LargeTablesAreFilledToo)
{
    const gml::ButtonImages* images = gml::ButtonImages::Instance();
    EXPECT_EQ(images->EntryIndex(0, 0, 7), 0) << "x-A-16";
    EXPECT_EQ(images->EntryIndex(0, 1, 7), 1) << "x-A-11";
    // Touchpad is the sixth name, so its entries are 2 × 5 = 10 and 11; PadTypeChoosesTheFamily
    // meets the 11 at the same slot.
    EXPECT_EQ(images->EntryIndex(2, 0, 17), 10) << "Touchpad-16";
    EXPECT_EQ(images->EntryIndex(1, 0, 18), -1);
}

TEST_F(ButtonImagesTest, MissingFilesGiveNoPictures)
{
    // SetUp has already given a full page, so the loop also proves that a failed load does not
    // leave the earlier pictures in place.
    gml::ButtonImages::Instance()->Load(TxString("archive:Atlases/no_such_button_images"));
    for (int32_t slot = 0; slot < gml::ButtonImages::kSlots; ++slot) EXPECT_EQ(Picture(slot, 0), -1) << slot;
}

TEST_F(ButtonImagesTest, ControlNamesShowTheAcceptButton)
{
    const gml::AtlasFrame* frame = gml::LookupControlImage(TxStringView("ctrl_menu_back"), 4);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 1u);
    EXPECT_EQ(gml::LookupControlImage(TxStringView("ctrl_menu_back"), 13), frame);
}

}  // namespace
