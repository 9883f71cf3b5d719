// The dialogue overlay frame by frame: nothing without a dialogue; the
// opening (bars in on the 18th frame, the band from the 7th to the 24th,
// lines and prompt only with the bars fully in); the page's lines read
// whichever names they were written under, darkened by the delay; the
// portrait's frame copied; the prompt naming the device in use, and
// replaced in rooms 79 and 211; the closing with the bars held one frame;
// the change of speaker; and the frames drawn through skip_prompt and its
// variant.
#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/menus/hud/DialogueOverlay.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace dialogue_overlay_test {

using namespace hudtest;
namespace script = gml::script;
using qwv2::hud::DialogueOverlayFrame;

// Two different portrait numbers. The tests set them as the speaker and expect the same numbers
// back as the sprite of the band.
constexpr double kFirstSpeaker = 1915;
constexpr double kSecondSpeaker = 1278;

// Fixture around dialogue_overlay_frame, which moves the bars and the band one step per call and
// returns what that frame would show. State carries over from call to call, so an extra Frame
// shifts the frame numbers a test expects.
class DialogueOverlay : public HudWorld {
protected:
    void SetUp() override
    {
        HudWorld::SetUp();
        if (HasFatalFailure()) return;
        QWV2ActionMap::Create();
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        Set(VariableId::portrait_sprite, -1234);
        Set(VariableId::portrait_sprite_shown, -1234);
        Set(VariableId::hud_bar_height, 0);
        Set(VariableId::band_width, 0);
        Set(VariableId::bar_hold, 0);
        // A wave of 0 fixes the phase of the pulsing colours, so the colour test can work out
        // their exact values.
        Set(GlobalSlot::wave, 0);
    }
    void TearDown() override
    {
        // The action map was created after the base world was set up, so it goes before that world
        // is torn down.
        QWV2ActionMap::Destroy();
        HudWorld::TearDown();
    }

    // A dialogue of the speaker, its page lines written under the
    // controller's names.
    gml::GMLInstance* Talk(double speaker)
    {
        gml::GMLInstance* dialogue = Create(ObjectId::objDialogueController, 0, 0);
        // The speaker is set twice, here and on the dialogue itself. A test that changes the
        // speaker has to change both as well.
        Set(VariableId::portrait, speaker);
        script::set(dialogue, VariableId::portrait, speaker);
        script::set(dialogue, VariableId::page, 0);
        script::set(dialogue, VariableId::advance_delay, 0);
        Line(dialogue, VariableId::line_top, 0, "UPPER 0");
        Line(dialogue, VariableId::line_bottom, 0, "LOWER 0");
        return dialogue;
    }
    static void Line(gml::GMLInstance* dialogue, VariableId lines, int page, const char* text)
    {
        gml::value_set_string(gml::value_element(script::slot(dialogue, lines), static_cast<uint32_t>(page)),
                              TxString(text));
    }
    DialogueOverlayFrame Frame(bool variant = false) { return qwv2::hud::dialogue_overlay_frame(controller_, variant); }
    std::vector<DialogueOverlayFrame> Frames(int n)
    {
        std::vector<DialogueOverlayFrame> frames;
        for (int i = 0; i < n; ++i) frames.push_back(Frame());
        return frames;
    }
    // The first frame (from 1) for which the test holds, or 0.
    template <class Test>
    static int First(const std::vector<DialogueOverlayFrame>& frames, Test test)
    {
        // The result counts from 1 while the vector counts from 0, so frame 18 is frames[17]. The
        // 0 for no match cannot be mistaken for a frame.
        for (size_t i = 0; i < frames.size(); ++i)
            if (test(frames[i])) return static_cast<int>(i) + 1;
        return 0;
    }
    void Open()
    {
        // Twenty-four frames are what the band needs to reach its full 180, so tests that call
        // Open start from a finished opening.
        for (int i = 0; i < 24; ++i) Frame();
    }
};

TEST_F(DialogueOverlay, WithoutADialogueNothingIsDrawn)
{
    Set(VariableId::portrait_sprite, kFirstSpeaker);
    for (const DialogueOverlayFrame& f : Frames(3)) {
        EXPECT_FALSE(f.bars);
        EXPECT_FALSE(f.band);
        EXPECT_FALSE(f.text);
    }
    // The shown sprite started at -1234 in SetUp. It takes the current portrait although no
    // dialogue exists and nothing is drawn.
    EXPECT_EQ(Get(VariableId::portrait_sprite_shown), kFirstSpeaker) << "the unknown sprite is replaced";
}

// The bars grow by 2.5 a frame and reach 45 after 18. After frame 6 they stand at 15 and there is
// no band yet; in frame 7, at 17.5, the band takes its first step of 10, and 18 such steps make
// 180 in frame 24.
TEST_F(DialogueOverlay, OpeningBringsTheBarsInOnThe18thFrameAndTheBandFromThe7thToThe24th)
{
    Talk(kFirstSpeaker);
    const std::vector<DialogueOverlayFrame> frames = Frames(30);
    EXPECT_EQ(First(frames, [](const auto& f) { return f.barHeight == 45; }), 18);
    EXPECT_DOUBLE_EQ(frames[16].barHeight, 42.5);
    EXPECT_EQ(First(frames, [](const auto& f) { return f.bandWidth > 0; }), 7);
    EXPECT_DOUBLE_EQ(frames[6].barHeight, 17.5);
    EXPECT_EQ(First(frames, [](const auto& f) { return f.bandWidth == 180; }), 24);
    EXPECT_EQ(First(frames, [](const auto& f) { return f.text; }), 18);
    EXPECT_EQ(First(frames, [](const auto& f) { return f.prompt; }), 18);
    for (const DialogueOverlayFrame& f : frames) {
        // The band flag is set from the first frame on, also in the six frames whose width is
        // still 0, so it does not tell whether the band is visible.
        EXPECT_TRUE(f.settled && f.bars && f.band);
        EXPECT_EQ(f.portraitSprite, kFirstSpeaker);
        EXPECT_LE(f.bandWidth, 180);
    }
    // The finished opening leaves this at 1, which goes with the one frame the bars are held when
    // the dialogue closes.
    EXPECT_EQ(Get(VariableId::bar_hold), 1);
}

// The controller writes line_top, line_bottom and page; the overlay reads
// dialogue_line1, dialogue_line2 and selection: the same slots.
TEST_F(DialogueOverlay, ThePagesLinesAreDrawnWhicheverNamesTheyWereWrittenUnder)
{
    struct Case {
        const char* what;
        VariableId upper, lower, page;
    } cases[] = {
        {"the controller's names", VariableId::line_top, VariableId::line_bottom, VariableId::page},
        {"the overlay's names", VariableId::dialogue_line1, VariableId::dialogue_line2, VariableId::selection},
        {"the other aliases", VariableId::page_text_upper, VariableId::page_text_lower, VariableId::selection},
    };
    gml::GMLInstance* dialogue = Talk(kFirstSpeaker);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The upper text differs in each pass, so a line left over from the pass before would fail
        // the comparison.
        Line(dialogue, c.upper, 2, c.what);
        Line(dialogue, c.lower, 2, "second line");
        script::set(dialogue, c.page, 2);
        const DialogueOverlayFrame f = Frame();
        ASSERT_TRUE(f.text);
        EXPECT_EQ(f.upperLine, c.what);
        EXPECT_EQ(f.lowerLine, "second line");
    }
    script::set(dialogue, VariableId::page, 5);
    EXPECT_EQ(Frame().upperLine, "") << "a page without lines draws empty lines";
    // This writes the slot itself and not an entry of it, so the array of pages is replaced by a
    // single string.
    gml::value_set_string(script::slot(dialogue, VariableId::line_top), TxString("ONE PAGE"));
    script::set(dialogue, VariableId::page, 0);
    EXPECT_EQ(Frame().upperLine, "ONE PAGE") << "a plain value is page 0";
}

TEST_F(DialogueOverlay, TheDelayDarkensTheLinesAndThePortraitFrameIsCopied)
{
    gml::GMLInstance* dialogue = Talk(kFirstSpeaker);
    Open();
    script::set(dialogue, VariableId::advance_delay, 10);
    // The fraction shows that the portrait's frame is passed on without rounding.
    script::set(dialogue, VariableId::portrait_frame, 2.25);
    DialogueOverlayFrame f = Frame();
    EXPECT_EQ(f.textColour, script::kBlack);
    EXPECT_EQ(f.glowColour, script::kBlack);
    EXPECT_EQ(Get(VariableId::portrait_frame), 2.25);
    EXPECT_EQ(f.portraitFrame, 2.25);
    script::set(dialogue, VariableId::advance_delay, 0);
    f = Frame();
    // At direction 0 lengthdir_x returns the full length. The text's blend is therefore 0.5 + 0.5
    // = 1, plain teal, and the glow's is 0.25 - 0.25 = 0, plain white.
    EXPECT_EQ(f.textColour, script::merge_colour(script::kFuchsia, script::kTeal, 0.5 + gml::lengthdir_x(0.5, 0)));
    EXPECT_EQ(f.glowColour, script::merge_colour(script::kWhite, script::kAqua, 0.25 - gml::lengthdir_x(0.25, 0)));
    EXPECT_EQ(f.portraitScaleX, script::get(controller_, script::Builtin::image_xscale));
}

TEST_F(DialogueOverlay, ThePromptNamesTheDeviceAndRooms79And211ShowNone)
{
    struct Case {
        const char* what;
        int32_t device;
        int32_t room;
        bool variant;
        const char* prompt;  // null: none, the level counts as cleared
        // Compared only when a prompt is expected, so the 0 in the rows without one is a filler.
        double y;
    } cases[] = {
        {"keyboard", QWV2ActionMap::kDeviceKeyboard, kPlainRoom, false, "HOLD [RMB] TO SKIP", 33},
        {"mouse", 1, kPlainRoom, false, "HOLD [RMB] TO SKIP", 33},
        {"pad", 2, kPlainRoom, false, "HOLD <img>ctrl_menu_back</img> TO SKIP", 33},
        {"room 211's form", 2, kPlainRoom, true, "HOLD <img>ctrl_menu_back</img> TO SKIP", 35},
        {"room 79", 0, ToIndex(RoomId::room_79), false, nullptr, 0},
        {"room 211", 0, ToIndex(RoomId::room_211), true, nullptr, 0},
        {"room 211 in the plain form", 0, ToIndex(RoomId::room_211), false, "HOLD [RMB] TO SKIP", 33},
    };
    Talk(kFirstSpeaker);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        // A row without a prompt leaves this at 1, so it is cleared again before each row is
        // drawn.
        Set(VariableId::level_clear, 0);
        QWV2ActionMap::Instance()->SetLastDevice(c.device);
        const DialogueOverlayFrame f = Frame(c.variant);
        EXPECT_TRUE(f.text);
        EXPECT_EQ(f.prompt, c.prompt != nullptr);
        if (c.prompt != nullptr) {
            EXPECT_EQ(f.promptText, c.prompt);
            EXPECT_EQ(f.promptY, c.y);
        }
        // Room 211 counts as cleared only in the variant form; the last row draws the same room in
        // the plain form and keeps both its prompt and the 0.
        EXPECT_EQ(Get(VariableId::level_clear), c.prompt == nullptr ? 1 : 0);
        EXPECT_EQ(f.portraitSways, !c.variant);
    }
}

TEST_F(DialogueOverlay, ClosingHoldsTheBarsOneFrameThenBothSlideOut)
{
    Talk(kFirstSpeaker);
    Open();
    DestroyAll(ObjectId::objDialogueController);
    // Twenty-five frames run past the 19th, in which the bars reach 0, so the loop below also
    // covers frames with neither bars nor band.
    const std::vector<DialogueOverlayFrame> frames = Frames(25);
    EXPECT_EQ(frames[0].barHeight, 45) << "held one frame";
    EXPECT_EQ(frames[0].bandWidth, 170);
    EXPECT_EQ(frames[1].barHeight, 42.5);
    // The band has no held frame: it loses 10 at once and is gone after 18 frames. The bars wait
    // one frame and then need 18 steps of 2.5, which ends them one frame later.
    EXPECT_EQ(First(frames, [](const auto& f) { return f.bandWidth == 0; }), 18);
    EXPECT_EQ(First(frames, [](const auto& f) { return f.barHeight == 0; }), 19);
    for (const DialogueOverlayFrame& f : frames) {
        EXPECT_FALSE(f.text);
        EXPECT_FALSE(f.prompt);
        EXPECT_EQ(f.bars, f.barHeight > 0);
        if (f.band) {
            // The dialogue is already destroyed, so the portrait has to come from what the overlay
            // remembers while the band slides out.
            EXPECT_EQ(f.portraitSprite, kFirstSpeaker);
        }
    }
}

TEST_F(DialogueOverlay, ANewSpeakerTakesTheBandOnceTheOldOneHasLeftIt)
{
    gml::GMLInstance* dialogue = Talk(kFirstSpeaker);
    Open();
    Set(VariableId::portrait, kSecondSpeaker);
    script::set(dialogue, VariableId::portrait, kSecondSpeaker);
    const std::vector<DialogueOverlayFrame> frames = Frames(40);
    const int out = First(frames, [](const auto& f) { return f.bandWidth == 0; });
    // The full band of 180 leaves at 10 a frame, which takes 18 frames.
    EXPECT_EQ(out, 18);
    for (int i = 0; i < out - 1; ++i) {
        EXPECT_FALSE(frames[i].settled);
        EXPECT_EQ(frames[i].barHeight, 45) << "the bars stay";
        EXPECT_EQ(frames[i].portraitSprite, kFirstSpeaker) << "the old speaker leaves with the band";
        EXPECT_FALSE(frames[i].text);
    }
    // As out counts from 1, frames[out - 1] is the 18th frame, with the band just gone. The 19th
    // takes the new portrait without widening the band, and the 20th is settled with the first 10.
    EXPECT_FALSE(frames[out - 1].band) << "only the bars";
    EXPECT_FALSE(frames[out].settled) << "the new portrait is taken";
    EXPECT_EQ(Get(VariableId::portrait_sprite_shown), kSecondSpeaker);
    EXPECT_TRUE(frames[out + 1].settled);
    EXPECT_EQ(frames[out + 1].portraitSprite, kSecondSpeaker);
    EXPECT_EQ(frames[out + 1].bandWidth, 10);
    // The lines return while the band is only 10 wide, because they wait for the full bars, which
    // never left, and not for the band.
    EXPECT_TRUE(frames[out + 1].text);
}

// Runs the script entry points that really draw, where the other tests ask for the frame's data
// alone. The result is checked through the stored bar height and band width.
TEST_F(DialogueOverlay, BothFormsDrawEveryPhase)
{
    for (const bool variant : {false, true}) {
        SCOPED_TRACE(variant ? "room 211's form" : "the plain form");
        gml::GMLInstance* dialogue = Talk(variant ? ToIndex(SpriteId::sprite_3196) : kFirstSpeaker);
        script::set(dialogue, VariableId::portrait_frame, 7.5);
        Create(ObjectId::objBandOverlayA, 100, 100);
        Value ignored;
        for (int i = 0; i < 30; ++i)
            (variant ? skip_prompt_variant : skip_prompt)(ignored.out(), controller_, controller_);
        EXPECT_EQ(Get(VariableId::hud_bar_height), 45);
        DestroyAll(ObjectId::objDialogueController);
        // Thirty frames outlast the 19 of the closing, so the next form starts with bars and band
        // at 0 again.
        for (int i = 0; i < 30; ++i)
            (variant ? skip_prompt_variant : skip_prompt)(ignored.out(), controller_, controller_);
        EXPECT_EQ(Get(VariableId::hud_bar_height), 0);
        EXPECT_EQ(Get(VariableId::band_width), 0);
    }
}

}  // namespace dialogue_overlay_test
