// The skies drawn in code and the transition overlays on the scene effects'
// own tables (the shared create's half turn for each of its users stands with
// the tests of the whole game, as its users span the folders): each sky's
// first frame (its phase and top colour) with the blend put back to
// normal, the scenery pieces' ground tint by the sky present, the menu
// overlay's uncovering, flash and covering ways out, and the film overlay's
// sweep, its pause cut short by a quit and its room change.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/MenuRoom.h"
#include "Software/Code/world/backdrops/FilmTransitionOverlay.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2 {
// Runs the skies, scenery pieces and transition overlays one event at a time and compares their
// instance variables and the pending room request with worked-out values. The fixture enters
// room_2 with a 640 by 360 view at the origin, Make creates instances and notes their objects for
// TearDown, and Draw stands for one drawn frame, so durations are counted in Draw calls. Cases
// share one room and one pending room request, so a loop has to clear its instances or enter the
// room again before its next case.
SubsystemTables backdrops_registrations();
}  // namespace qwv2

namespace skiestest {
namespace {

using namespace choicetest;
using namespace gml::script;

constexpr double kW = 640;
constexpr double kH = 360;

class CodeDrawnSkies : public MenuRoom {
protected:
    // The second red sky's draw is registered by the chapters (tested
    // with them); here it only stands in the room, as a sky the scenery
    // pieces look for.
    qwv2::SubsystemTables Tables() override { return qwv2::backdrops_registrations(); }
    std::vector<int32_t> Rooms() override
    {
        return {ToIndex(RoomId::rmMenuHome), ToIndex(RoomId::room_2), ToIndex(RoomId::rmFirstLevelEntryRoom)};
    }
    double Width() override { return kW; }
    double Height() override { return kH; }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.input = true;  // the room changes ask for it
        return options;
    }
    void SetUp() override
    {
        MenuRoom::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the room would be entered on a runtime that did not start.
        if (HasFatalFailure()) return;
        EnterRoom(RoomId::room_2);
        SetView(0, 0, kW, kH, 0);
    }
    void TearDown() override
    {
        // The hooks outlast a test because they are set globally; resetting them keeps the
        // counting pause of the film test out of later ones.
        film_transition_set_hooks(nullptr);
        for (ObjectId o : made_) Clear(o);
        MenuRoom::TearDown();
    }
    gml::GMLInstance* Make(ObjectId object, double x = 0, double y = 0)
    {
        // Noted before the create, so TearDown clears the object even when the create fails. An
        // object made twice is listed twice, which only repeats its Clear.
        made_.push_back(object);
        return Create(object, x, y);
    }
    static void Draw(gml::GMLInstance* self)
    {
        Perform(self, gml::kEventDraw, 0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static bool BlendNormal()
    {
        int32_t factors[4];
        gml::get_blend_factors(factors);
        return factors[0] == 8 && factors[1] == 9 && factors[2] == 8 && factors[3] == 9;
    }
    std::vector<ObjectId> made_;
};

TEST_F(CodeDrawnSkies, EachSkysFirstFrameStartsFromItsOwnPhaseAndLeavesTheBlendNormal)
{
    // The expected colours go through the same merge_colour calls in the same nesting, so rounding
    // at each mix agrees and the comparison can be exact.
    const double redStart = merge_colour(merge_colour(kFuchsia, kRed, 0.5), kBlack, 0.5);
    const double nightStart = merge_colour(merge_colour(kFuchsia, kRed, 0.7), kBlack, 0.5);
    struct Case {
        ObjectId object;
        double startPhase, phaseAfter, colourStart;
    } const cases[] = {
        {ObjectId::objShimmerBackdrop, 180, 180.25, -1},
        {ObjectId::objDuskBackdrop, 180, 180.5, kRed},
        {ObjectId::objSceneBackdropC, 180, 180.5, redStart},
        {ObjectId::objNightBackdrop, 0, 0.5, nightStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.object));
        gml::GMLInstance* sky = Make(c.object);
        set(sky, VariableId::base_angle, c.startPhase);
        // The phase was just written over whatever the create left, so the expected advance is
        // exact: 0.25 for the shimmer and 0.5 for the other skies.
        Draw(sky);
        EXPECT_DOUBLE_EQ(Own(sky, VariableId::base_angle), c.phaseAfter);
        // Colours are never negative, so -1 marks the shimmer as having no fixed top colour; its
        // colours are compared after the loop instead.
        if (c.colourStart >= 0) {
            EXPECT_EQ(Own(sky, VariableId::colour_start), c.colourStart);
        }
        EXPECT_TRUE(BlendNormal());
    }
    // The shimmer's corners: at its first phase the base colour is a quarter
    // of the mix's brightness, and no corner is brighter than it.
    gml::GMLInstance* shimmer = Instances(ObjectId::objShimmerBackdrop).front();
    const double base = Own(shimmer, VariableId::base_colour);
    // The mask keeps the highest byte, which is blue in this colour order, so only the blue
    // channels are compared. The shimmer is still in the room because the loop clears nothing.
    EXPECT_LE(static_cast<int>(Own(shimmer, VariableId::colour_start)) & 0xFF0000, static_cast<int>(base) & 0xFF0000);
}

TEST_F(CodeDrawnSkies, AScenePieceTakesTheGroundTintOfTheLastSkyFound)
{
    // A background unlike any named colour shows which tints are built on it. Mixed a quarter
    // toward maroon (0x000080), 0x204060 becomes 0x183068: blue 32 to 24, green 64 to 48, red 96
    // to 104.
    gml::value_set_real(&gml::background_colour_global(), 0x204060);
    struct Case {
        std::vector<ObjectId> skies;
        double tall, low;
    } const cases[] = {
        {{}, 0, 0},
        {{ObjectId::objDuskBackdrop}, merge_colour(kOrange, kOlive, 0.5), merge_colour(kRed, kMaroon, 0.5)},
        {{ObjectId::objDuskBackdrop, ObjectId::objNightBackdrop}, kBlack, kBlack},
        {{ObjectId::objNightBackdrop, ObjectId::objSceneBackdropC}, 0x204060, 0x204060},
        {{ObjectId::objSceneBackdropC, ObjectId::objRedBackdropAlt},
         merge_colour(0x204060, kMaroon, 0.25),
         merge_colour(0x204060, kMaroon, 0.05)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skies.size());
        // The pieces are made before the skies and get no step, so the tint has to be looked up in
        // the draw; one taken at creation would miss every sky.
        gml::GMLInstance* tall = Make(ObjectId::objBackdropPieceTall, 100, 300);
        gml::GMLInstance* low = Make(ObjectId::objBackdropPieceLow, 100, 300);
        for (ObjectId sky : c.skies) Make(sky);
        Draw(tall);
        Draw(low);
        EXPECT_EQ(Own(tall, VariableId::colour_end), c.tall);
        EXPECT_EQ(Own(low, VariableId::colour_end), c.low);
        // A sky left over would compete with those of the next case, and the first case needs a
        // room with none. Clearing only marks instances, so the flush has to follow.
        for (ObjectId o : made_) Clear(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(CodeDrawnSkies, APieceLeavesOnlyPastItsRightMargin)
{
    struct Case {
        ObjectId piece;
        double x;
        bool stays;
    } const cases[] = {
        {ObjectId::objBackdropPieceTall, kW + 64, true},  {ObjectId::objBackdropPieceTall, kW + 64.5, false},
        {ObjectId::objBackdropPieceLarge, kW + 80, true}, {ObjectId::objBackdropPieceLarge, kW + 70, true},
        {ObjectId::objBackdropPieceLow, kW + 65, false},  {ObjectId::objBackdropPieceLow, -500, true},
    };
    // The margin is exclusive and differs by piece: the tall one stays at 704 and goes at 704.5,
    // while the large one still stays at 720. The low piece at -500 shows that the left side does
    // not count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        gml::GMLInstance* piece = Make(c.piece, c.x, 300);
        Perform(piece, gml::kEventStep, gml::kStepNormal);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(Instances(c.piece).size(), c.stays ? 1u : 0u);
        Clear(c.piece);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(CodeDrawnSkies, TheMenuOverlayUncoversInFortyThenAHundredDrawsAndFlashesTenTimes)
{
    gml::GMLInstance* overlay = Make(ObjectId::objMenuTransitionOverlay);
    int sweepDraws = 0, discDraws = 0;
    // Repeated subtraction can leave a tiny remainder instead of 0, hence the 1e-9. The cap of 100
    // draws turns a fade that never ends into a failed count rather than a hang.
    while (Own(overlay, VariableId::black_fade) > 1e-9 && sweepDraws < 100) {
        Draw(overlay);
        ++sweepDraws;
    }
    EXPECT_NEAR(sweepDraws, 40, 1);
    EXPECT_EQ(Own(overlay, VariableId::white_fade), 1) << "the disc waits for the sweep";
    while (Own(overlay, VariableId::white_fade) > 1e-9 && discDraws < 200) {
        Draw(overlay);
        ++discDraws;
    }
    EXPECT_NEAR(discDraws, 100, 2);
    set(overlay, VariableId::enter_flash, 1);
    int flashes = 0;
    while (Own(overlay, VariableId::enter_flash) > 0 && flashes < 20) {
        Draw(overlay);
        ++flashes;
    }
    // Taking 0.1 from 1 ten times in doubles leaves about 1.4e-16, still above 0, so an eleventh
    // draw is possible and the tolerance of 1 allows it.
    EXPECT_NEAR(flashes, 10, 1) << "1, 0.9, 0.8, ... while above 0";
    EXPECT_TRUE(BlendNormal());
}

TEST_F(CodeDrawnSkies, TheMenuOverlayCoversFromWhereItIsAndLeavesByItsWay)
{
    struct Case {
        const char* name;
        double disc, sweep, toFirstRoom;
        const char* music;
        int draws;            // until the room is asked for
        double musicStarted;  // -1: the track change's own business
    } const cases[] = {
        {"from the start, to the picked scene", 0, 0, 0, "\\Track.mp3", 50 + 50 + 1, -1},
        {"halfway, to the picked scene", 0.5, 0, 0, "\\Track.mp3", 25 + 50 + 1, -1},
        {"to the picked scene without music", 1, 0.5, 0, "", 25 + 1, 1},
        {"back to room 0", 1, 1, 1, "\\Track.mp3", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Serves the request left by the previous case before going back to room_2. Otherwise
        // RoomRequest would already be 0 or more and the loop below would end without a draw.
        gml::RoomManager::Instance()->ProcessRoomChange();
        EnterRoom(RoomId::room_2);
        gml::GMLInstance* overlay = Make(ObjectId::objMenuTransitionOverlay);
        set(overlay, VariableId::white_fade, c.disc);
        set(overlay, VariableId::black_fade, c.sweep);
        set(overlay, VariableId::leave_to_start, c.toFirstRoom);
        set(overlay, VariableId::closing, 1);
        gml::value_set_string(Global(GlobalSlot::next_music), TxString(c.music));
        SetGlobal(GlobalSlot::next_room, ToIndex(RoomId::rmFirstLevelEntryRoom));
        int draws = 0;
        // A negative request means no room has been asked for. From the start the disc takes 50
        // draws and then the sweep 50, with one more to ask; a disc at 0.5 needs only 25 of its
        // 50, giving 76.
        while (RoomRequest() < 0 && draws < 300) {
            Draw(overlay);
            ++draws;
        }
        EXPECT_NEAR(draws, c.draws, 2);
        // next_room is set in every case, so the last one also proves that leave_to_start takes
        // precedence over it.
        EXPECT_EQ(RoomRequest(), c.toFirstRoom != 0 ? 0 : ToIndex(RoomId::rmFirstLevelEntryRoom));
        if (c.musicStarted >= 0) {
            EXPECT_EQ(Own(overlay, VariableId::music_started), c.musicStarted);
        }
        Clear(ObjectId::objMenuTransitionOverlay);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// The hook lambdas capture nothing, so the count of pause slices and the answer to the quit
// question pass through these two globals.
int g_slices = 0;
bool g_quit = false;

TEST_F(CodeDrawnSkies, TheFilmOverlaySweepsInThirtySixDrawsAndItsPauseEndsAtAQuit)
{
    // Static because the overlay code is handed the address, which has to stay valid until
    // TearDown resets it.
    static const FilmPauseHooks hooks{[](int) { ++g_slices; }, [] { return g_quit; }};
    film_transition_set_hooks(&hooks);
    gml::GMLInstance* overlay = Make(ObjectId::objFilmTransitionOverlay);
    // Four draws more than the 36 needed, so an angle that ran on past 180 would show as 200.
    for (int draw = 0; draw < 40; ++draw) Draw(overlay);
    EXPECT_EQ(Own(overlay, VariableId::effect_fade_angle), 180) << "36 draws of 5 degrees, then it holds";
    EXPECT_TRUE(BlendNormal());

    struct Case {
        bool quit;
        int slices;
    } const cases[] = {{false, 20}, {true, 0}};
    // Without a quit the pause runs its full 20 slices inside a single draw. With one it has to
    // ask before the first slice, giving 0, and the room is still requested in both cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quit);
        gml::RoomManager::Instance()->ProcessRoomChange();
        EnterRoom(RoomId::room_2);
        g_slices = 0;
        g_quit = c.quit;
        SetGlobal(GlobalSlot::following_room, ToIndex(RoomId::rmFirstLevelEntryRoom));
        // Never revealed: the pause and the room change come in the same draw.
        gml::GMLInstance* closing = Make(ObjectId::objFilmTransitionOverlay);
        set(closing, VariableId::closing, 1);
        Draw(closing);
        EXPECT_EQ(g_slices, c.slices);
        EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmFirstLevelEntryRoom));
    }
}

}  // namespace
}  // namespace skiestest
