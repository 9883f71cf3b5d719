// move_with_corner_slide against solid walls: free space, a corner slide by
// the top walking speed, the move into contact, a diagonal that tries no
// slide, and a character already inside a wall.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/characters/player_behaviour/CornerSlide.h"

namespace playerobjectstest {
namespace {

class CornerSlide : public CharacterWorld {
protected:
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        mover_ = Put(ObjectId::objPlayerWalker, 100, 100);
        SetVar(mover_, VariableId::walk_speed_max, 2.5);
    }
    gml::GMLInstance* mover_ = nullptr;
};

TEST_F(CornerSlide, EachAxisMovesSlidesOrMeetsTheWall)
{
    struct Wall {
        double x, y;
    };
    struct Case {
        const char* what;
        std::vector<Wall> walls;  // 16 x 16 from their corner
        double dx, dy;
        double x, y;
    } cases[] = {
        {"free space", {}, 3, 2, 103, 102},
        {"a corner within 8 pixels above", {{110, 101}}, 3, 0, 100, 97.5},
        {"a corner within 8 pixels below", {{110, 84}}, 3, 0, 100, 102.5},
        {"no corner: into contact", {{110, 84}, {110, 100}}, 3, 0, 102, 100},
        {"diagonal into a wall on the right", {{110, 84}, {110, 100}}, 3, 2, 100, 102},
        {"moving down, a corner to the left", {{104, 110}}, 0, 3, 97.5, 100},
        {"moving up, no corner: into contact", {{84, 76}, {100, 76}, {116, 76}}, 0, -3, 100, 100},
        {"standing inside a wall, free above", {{92, 100}}, 0, 0, 100, 97.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objWall);
        for (const Wall& w : c.walls) SolidWall(w.x, w.y);
        gml::script::set(mover_, Builtin::x, 100);
        gml::script::set(mover_, Builtin::y, 100);
        qwv2::player::move_with_corner_slide(mover_, c.dx, c.dy);
        EXPECT_DOUBLE_EQ(X(mover_), c.x);
        EXPECT_DOUBLE_EQ(Y(mover_), c.y);
    }
}

}  // namespace
}  // namespace playerobjectstest
