// The grade letter of a level's best score against its target, in both
// modes, on script globals alone.
#include <gtest/gtest.h>

#include "Software/Code/menus/level_select/ChapterList.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/GlobalsCallerTest.h"

namespace {

using namespace qwv2::catalogue;
using gml::script::Value;

using ChapterTables = worldsupport::GlobalsCallerTest;

// The letter follows the share of the target: 90 of 100 is still S, while 89.9 falls to A+. A
// score of 0 gives "-", but a target of 0 or below gives S whatever the score, even 0.
TEST_F(ChapterTables, GradeBounds)
{
    struct Case {
        double score;
        double target;
        const char* letter;
    };
    const Case cases[] = {{90, 100, "S"}, {89.9, 100, "A+"}, {70, 100, "A+"}, {50, 100, "B"}, {10, 100, "F"},
                          {5, 100, "F"},  {0, 100, "-"},     {0, 0, "S"},     {7, -3, "S"},   {35, 100, "C"}};
    for (double mode : {0.0, 1.0})
        for (const Case& c : cases) {
            gml::script::set_global(GlobalSlot::hard_mode, mode);
            // Each mode has its own score table but both share the targets. When mode 1 runs, the
            // normal table still holds 35 from the last case, so reading the wrong table would
            // give wrong letters.
            const GlobalSlot scores = mode == 0 ? GlobalSlot::best_score : GlobalSlot::best_score_hard;
            gml::value_set_real(gml::value_element(gml::script::global(scores), 3), c.score);
            gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::level_score_target), 3), c.target);
            Value letter;
            level_grade_letter(letter.get(), self_.get(), self_.get(), Value(3));
            EXPECT_EQ(letter.Text(), c.letter) << c.score << "/" << c.target << " mode " << mode;
        }
}

}  // namespace
