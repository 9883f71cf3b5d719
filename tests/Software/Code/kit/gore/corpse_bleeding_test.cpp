// A corpse's bleed point: every row of the frame table with its frames,
// fractional frames and misses; the seven kinds of bleed point; and the gore
// each frame throws, with a seeded `random`: how many, where, which way, how
// fast and with which sprite.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/gore/CorpseBleeding.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace bleedtest {
namespace {

using namespace choicetest;

// The gore scraps stand at an object the scripts know only by name.
constexpr int32_t kGoreScrap = 1184;
constexpr double kPreset = 7;  // a bleed_point no row sets

constexpr int32_t kStripSprite = 3980;

class CorpseBleedingTest : public LevelRoom {
protected:
    void SetUp() override
    {
        LevelRoom::SetUp();
        qwv2::shared::NamedResources named;
        named.objGoreScrap = kGoreScrap;
        qwv2::shared::named_resources_pin(named);
        SetBuiltin(self_.get(), gml::kVarX, 300);
        SetBuiltin(self_.get(), gml::kVarY, 200);
        SetBuiltin(self_.get(), gml::kVarImageAngle, 100);
        SetBuiltin(self_.get(), gml::kVarImageYScale, 1);
        SetBuiltin(self_.get(), gml::kVarSpeed, 1.25);
    }
    void TearDown() override
    {
        qwv2::shared::named_resources_clear();
        LevelRoom::TearDown();
    }

    void Bleed(double sprite, double frame, double gore)
    {
        Value vs(sprite), vf(frame), vg(gore), result;
        corpse_bleed_point(result.out(), self_.get(), self_.get(), vs.get(), vf.get(), vg.get());
    }
    double Var(VariableId v) { return VariableNumber(self_.get(), v); }
    void SetVar(VariableId v, double value) { gml::value_set_real(Variable(self_.get(), v), value); }

    static std::vector<gml::GMLInstance*> Live(int32_t object)
    {
        gml::GMLObject* found = gml::HandleRegistry::Instance()->GetObject(object);
        std::vector<gml::GMLInstance*> out;
        if (found == nullptr) return out;
        for (gml::GMLInstance* instance : found->instances.Items())
            if (instance && instance->core && instance->core->IsLive()) out.push_back(instance);
        return out;
    }
    static void ClearAll(int32_t object)
    {
        for (gml::GMLInstance* instance : Live(object)) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    void ClearGore()
    {
        ClearAll(ToIndex(ObjectId::objGoreChunk));
        ClearAll(ToIndex(ObjectId::objGorePiece));
        ClearAll(kGoreScrap);
    }
    size_t Chunks() { return Live(ToIndex(ObjectId::objGoreChunk)).size(); }
    size_t Pieces() { return Live(ToIndex(ObjectId::objGorePiece)).size(); }
    std::vector<gml::GMLInstance*> Scraps(bool strips)
    {
        std::vector<gml::GMLInstance*> out;
        for (gml::GMLInstance* scrap : Live(kGoreScrap))
            if ((Builtin(scrap, gml::kVarSpriteIndex) == kStripSprite) == strips) out.push_back(scrap);
        return out;
    }
};

// --- the frame table ----------------------------------------------------------------

// What a frame throws: c chunk, p piece, s scrap, t strip; '*' sprays.
struct FrameRowCase {
    const char* name;
    std::vector<double> sprites;
    bool anyFrame;
    std::vector<int> points;         // per frame (one entry for any frame)
    std::vector<std::string> marks;  // per frame, as points
};

const std::vector<FrameRowCase>& frame_rows()
{
    static const std::vector<FrameRowCase> rows = {
        {"42", {42}, true, {0}, {""}},
        {"43", {43}, true, {5}, {"*s"}},
        {"47", {47}, true, {0}, {""}},
        {"48", {48}, true, {0}, {"p"}},
        {"52", {52}, true, {0}, {"c*"}},
        {"53", {53}, true, {3}, {"p"}},
        {"390", {390}, true, {0}, {"c*"}},
        {"still bodies", {2892, 2310, 1753}, true, {3}, {""}},
        {"first deaths",
         {1460, 213, 2306, 3586, 1561, 2689},
         false,
         {0, 0, 5, 0, 5, 0, 0, 0, 0, 0, 0, 0},
         {"", "c*", "", "", "", "", "c*", "", "", "c*", "", ""}},
        {"second deaths",
         {1461, 2307, 2690, 1122, 212, 3587},
         false,
         {1, 1, 2, 2, 4, 1, 2, 1},
         {"", "", "", "", "", "", "", ""}},
        {"third deaths",
         {1462, 2308, 1123, 2691, 214, 3588, 1562},
         false,
         {2, 2, 4, 0, 0, 2, 5, 2, 0, 2, 0, 0},
         {"", "", "", "", "", "", "", "", "", "", "", ""}},
        {"fourth deaths",
         {1463, 1124, 215, 2692, 1563, 3589},
         false,
         {2, 3, 3, 0, 0, 3, 6, 5, 3},
         {"pt*", "p", "p", "cs*", "cs*", "p", "t*", "t*", "p"}},
        {"3861", {3861}, false, {0, 2, 0, 0, 0}, {"", "", "", "", ""}},
    };
    return rows;
}

bool has(const std::string& marks, char mark) { return marks.find(mark) != std::string::npos; }

TEST_F(CorpseBleedingTest, EveryFrameOfEveryRowSetsItsPointSpurtAndGore)
{
    platform::CSrand(2024);
    for (const FrameRowCase& row : frame_rows()) {
        for (double sprite : row.sprites) {
            const size_t frames = row.anyFrame ? 12 : row.points.size();
            for (size_t f = 0; f < frames; ++f) {
                const size_t entry = row.anyFrame ? 0 : f;
                const std::string& marks = row.marks[entry];
                SCOPED_TRACE(std::string(row.name) + ", sprite " + std::to_string(sprite) + ", frame " +
                             std::to_string(f));
                // Gore 0 computes everything and throws nothing.
                ClearGore();
                SetVar(VariableId::bleed_point, kPreset);
                SetVar(VariableId::bleed_spurt, 1);
                Bleed(sprite, static_cast<double>(f), 0);
                EXPECT_EQ(Var(VariableId::bleed_point), row.points[entry]);
                EXPECT_EQ(Var(VariableId::bleed_spurt), has(marks, '*') ? 1.0 : 0.0);
                EXPECT_EQ(Chunks() + Pieces() + Live(kGoreScrap).size(), 0u);

                // Gore 1 throws what the frame says, the least each loop makes.
                Bleed(sprite, static_cast<double>(f), 1);
                EXPECT_EQ(Chunks() >= 3, has(marks, 'c'));
                EXPECT_EQ(Pieces() >= 4, has(marks, 'p'));
                EXPECT_EQ(Scraps(false).size() >= 2, has(marks, 's'));
                EXPECT_EQ(Scraps(true).size() >= 2, has(marks, 't'));
                EXPECT_TRUE(has(marks, 'c') || Chunks() == 0);
                EXPECT_TRUE(has(marks, 'p') || Pieces() == 0);
                EXPECT_TRUE(has(marks, 's') || Scraps(false).empty());
                EXPECT_TRUE(has(marks, 't') || Scraps(true).empty());
            }
        }
    }
}

TEST_F(CorpseBleedingTest, FractionalFramesAndFramesPastTheRowMissButAnyFrameRowsApply)
{
    struct MissCase {
        double sprite;
        double frame;
        double point;  // kPreset when the table misses
    };
    const MissCase cases[] = {
        {2306, 2.4, kPreset}, {1461, 0.5, kPreset}, {1462, 11.999, kPreset},
        {1463, 9, kPreset},   {1463, -1, kPreset},  {3861, 5, kPreset},
        {3861, 4, 0},         {1124, 6, 6},         {43, 2.4, 5},
        {53, -3.5, 3},        {1753, 100.25, 3},    {0, 0, kPreset},
        {2309, 3, kPreset},   {44, 1, kPreset},
    };
    for (const MissCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.sprite) + " at " + std::to_string(c.frame));
        ClearGore();
        SetVar(VariableId::bleed_point, kPreset);
        SetVar(VariableId::bleed_spurt, 1);
        Bleed(c.sprite, c.frame, 1);
        EXPECT_EQ(Var(VariableId::bleed_point), c.point);
        if (c.point == kPreset) {
            EXPECT_EQ(Var(VariableId::bleed_spurt), 0.0) << "a miss sprays nothing";
            EXPECT_EQ(Chunks() + Pieces() + Live(kGoreScrap).size(), 0u) << "a miss throws nothing";
        }
    }
}

// --- the bleed point ----------------------------------------------------------------

TEST_F(CorpseBleedingTest, TheSevenKindsPlaceTheirPoints)
{
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    // lengthdir reads the runtime's sine table of 4096 steps a turn.
    constexpr double kNear = 0.05;
    struct KindCase {
        double kind;
        double yscale;
        double length, angle;  // the point: length px along angle (x up by 0)
        double bleedAngle;
        double secondLength, secondAngle;  // kind 6 only
    };
    // image_angle 100 throughout.
    const KindCase cases[] = {
        {0, 1, 20, 100, 0, 0, 0},   {1, 1, 16, 100, 0, 0, 0},     {2, 1, 10, 100, 0, 0, 0},
        {3, 1, 0, 100, 0, 0, 0},    {4, 1, 4, -80, 0, 0, 0},      {5, 1, 18, 94, 90, 0, 0},
        {5, -1, 18, 106, 90, 0, 0}, {6, 1, 12, 190, 180, 5, 270}, {6, -1, 12, 10, 180, 5, -70},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", yscale " + std::to_string(c.yscale));
        SetBuiltin(self_.get(), gml::kVarImageYScale, c.yscale);
        SetVar(VariableId::bleed_point, c.kind);
        SetVar(VariableId::bleed_angle, 45);
        SetVar(VariableId::bleed_x2, -1);
        SetVar(VariableId::bleed_y2, -1);
        Bleed(0, 0, 0);  // a sprite in no row keeps the kind
        EXPECT_EQ(Var(VariableId::bleed_point), c.kind);
        // y grows downwards: n px along a moves y by -n sin a.
        EXPECT_NEAR(Var(VariableId::bleed_x), 300 + c.length * std::cos(c.angle * kRad), kNear);
        EXPECT_NEAR(Var(VariableId::bleed_y), 200 - c.length * std::sin(c.angle * kRad), kNear);
        EXPECT_EQ(Var(VariableId::bleed_angle), c.bleedAngle);
        if (c.kind == 6) {
            EXPECT_NEAR(Var(VariableId::bleed_x2), 300 + c.secondLength * std::cos(c.secondAngle * kRad), kNear);
            EXPECT_NEAR(Var(VariableId::bleed_y2), 200 - c.secondLength * std::sin(c.secondAngle * kRad), kNear);
        } else {
            EXPECT_EQ(Var(VariableId::bleed_x2), -1) << "only the two-point kind sets the second point";
            EXPECT_EQ(Var(VariableId::bleed_y2), -1);
        }
    }
}

// --- the throws ---------------------------------------------------------------------

struct ThrowCase {
    const char* name;
    double sprite;
    double frame;
    int32_t object;            // what is thrown
    bool strips;               // scraps of the strip sprite
    size_t least, most;        // how many a call throws
    double spread;             // the jitter's full span around the bleed point
    double turn;               // the direction is image_angle + turn ... + 40 (-1000: away from the point)
    bool ownSpeed;             // the speed is the corpse's + random(1.5), else 2 + random(1.5)
    std::set<double> sprites;  // the sprites a scrap may show (none: not checked)
};

const std::vector<ThrowCase>& throw_cases()
{
    static const std::vector<ThrowCase> cases = {
        {"chunks of 52", 52, 0, ToIndex(ObjectId::objGoreChunk), false, 3, 5, 4, -20, true, {}},
        {"pieces of 48", 48, 7, ToIndex(ObjectId::objGorePiece), false, 4, 6, 8, -1000, false, {}},
        {"scraps of 43, turned 90", 43, 0, kGoreScrap, false, 2, 3, 4, 70, true, {2001, 2002}},
        {"scraps of 1463", 1463, 3, kGoreScrap, false, 2, 3, 4, -20, true, {2001, 2002}},
        {"dark scraps of 1124", 1124, 3, kGoreScrap, false, 2, 3, 4, -20, true, {3981, 3982}},
        {"dark scraps of 215", 215, 4, kGoreScrap, false, 2, 3, 4, -20, true, {3981, 3982}},
        {"strips of 1463, turned 180", 1463, 6, kGoreScrap, true, 2, 3, 4, 160, false, {kStripSprite}},
        {"strips of 1124", 1124, 0, kGoreScrap, true, 2, 3, 4, -20, false, {kStripSprite}},
    };
    return cases;
}

TEST_F(CorpseBleedingTest, ThrownGoreStartsAroundTheBleedPointAndFliesAsItsKindSays)
{
    for (const ThrowCase& c : throw_cases()) {
        SCOPED_TRACE(c.name);
        std::set<size_t> counts;
        std::set<double> shown;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            platform::CSrand(seed);
            ClearGore();
            Bleed(c.sprite, c.frame, 1);
            const double bx = Var(VariableId::bleed_x), by = Var(VariableId::bleed_y);
            std::vector<gml::GMLInstance*> thrown = c.object == kGoreScrap ? Scraps(c.strips) : Live(c.object);
            ASSERT_GE(thrown.size(), c.least);
            ASSERT_LE(thrown.size(), c.most);
            counts.insert(thrown.size());
            EXPECT_EQ(Var(VariableId::new_instance), Live(c.object).back()->id) << "the last thrown";
            for (gml::GMLInstance* one : thrown) {
                const double x = Builtin(one, gml::kVarX), y = Builtin(one, gml::kVarY);
                EXPECT_GE(x, bx - c.spread / 2);
                EXPECT_LT(x, bx + c.spread / 2);
                EXPECT_GE(y, by - c.spread / 2);
                EXPECT_LT(y, by + c.spread / 2);
                const double direction = Builtin(one, gml::kVarDirection);
                if (c.turn == -1000) {
                    EXPECT_EQ(direction, gml::point_direction(bx, by, x, y)) << "straight away from the point";
                } else {
                    const double low = 100 + c.turn;
                    const double off = std::fmod(direction - low + 720.0, 360.0);
                    EXPECT_LT(off, 40.0) << direction;
                }
                const double base = c.ownSpeed ? 1.25 : 2.0;
                EXPECT_GE(Builtin(one, gml::kVarSpeed), base);
                EXPECT_LT(Builtin(one, gml::kVarSpeed), base + 1.5);
                // The setters keep hspeed and vspeed in step with the motion.
                EXPECT_NEAR(Builtin(one, gml::kVarHSpeed), gml::lengthdir_x(Builtin(one, gml::kVarSpeed), direction),
                            1e-4);
                if (!c.sprites.empty()) {
                    EXPECT_EQ(c.sprites.count(Builtin(one, gml::kVarSpriteIndex)), 1u);
                    shown.insert(Builtin(one, gml::kVarSpriteIndex));
                }
            }
        }
        // The bound is drawn afresh before every pass: a chunk loop makes 3
        // to 5, a piece loop 4 to 6 (both ways over 40 seeds); a scrap loop
        // makes 2 only when its third draw is exactly 0.
        if (c.object != kGoreScrap) {
            EXPECT_GT(counts.size(), 1u);
        }
        if (!c.sprites.empty()) {
            EXPECT_EQ(shown, c.sprites) << "both sprites are chosen over 40 seeds";
        }
    }
}

TEST_F(CorpseBleedingTest, TheDarkScrapSpritesWithoutScrapsThrowNone)
{
    // 2306 and 213 sit in a row that throws chunks only; 2309 sits in no row.
    for (double sprite : {2306.0, 213.0, 2309.0}) {
        for (double frame = 0; frame < 12; ++frame) {
            ClearGore();
            Bleed(sprite, frame, 1);
            EXPECT_TRUE(Live(kGoreScrap).empty()) << sprite << " at " << frame;
        }
    }
}

}  // namespace
}  // namespace bleedtest
