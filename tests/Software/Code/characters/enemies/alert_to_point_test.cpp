// The alert that sends the enemies nearest to a point there: the three
// nearest calm ones within 210 pixels, ties sent together, an alerted one
// keeping its rank, the post and idle kinds and the unarmed sprite 207 left
// out of the count.
#include <cstdint>
#include <vector>

#include "Software/Code/characters/enemy_scripts/AlertToPoint.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace alert_to_point_test {

using namespace enemies_test;

using AlertToPoint = EnemyWorld;

// Candidates are placed in a row to the right of this point, so a candidate's distance is just its
// x offset. Each case places its enemies, builds the motion grid, raises the alert once and then
// checks which enemies were given a path and which state each holds. The grid has to exist before
// the alert, because being sent means being put on a path.
constexpr double kPointX = 40, kPointY = 40;

// The defaults describe a calm enemy of an eligible kind, so a row names only what differs: {100,
// 1} is an alerted one at 100 pixels.
struct Candidate {
    double distance;  // to the right of the point
    double state = 0;
    ObjectId kind = ObjectId::objGangGunRandom;
    double sprite = 201;
};

TEST_F(AlertToPoint, TheThreeNearestCalmEnemiesWithinReachAreSent)
{
    // The sent flags match the candidates by position. In the row with an alerted enemy, 50, 100
    // and 150 fill the three ranks; the one at 100 isn't sent again, and 175 doesn't move up into
    // its place.
    struct Case {
        const char* name;
        std::vector<Candidate> candidates;
        std::vector<bool> sent;
    } cases[] = {
        {"five calm ones: the three nearest", {{50}, {100}, {150}, {200}, {250}}, {true, true, true, false, false}},
        {"the others are among the three but not within 210", {{100}, {220}, {300}}, {true, false, false}},
        {"an alerted one keeps its rank and no fourth is sent",
         {{50}, {100, 1}, {150}, {175}},
         {true, false, true, false}},
        {"a tie is sent together, and each only once", {{60}, {60}, {90}, {120}}, {true, true, true, false}},
        {"fewer than three", {{30}, {40}}, {true, true}},
        {"the post kinds and sprite 207 are neither counted nor sent",
         {{20, 0, ObjectId::objGangGunStatic},
          {30, 0, ObjectId::objMafiaGunIdle},
          {40, 0, ObjectId::objGangGunRandom, 207},
          {50},
          {60},
          {70},
          {80}},
         {false, false, false, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRoomSize(640, 96);
        std::vector<GMLInstance*> enemies;
        for (const Candidate& candidate : c.candidates) {
            GMLInstance* enemy = Put(candidate.kind, kPointX + candidate.distance, kPointY);
            Set(enemy, Builtin::sprite_index, candidate.sprite);
            Set(enemy, VariableId::alert_state, candidate.state);
            Set(enemy, Builtin::speed, 0);
            enemies.push_back(enemy);
        }
        path_grid_build();
        alert_enemies_to_point(nullptr, kPointX, kPointY);
        for (size_t e = 0; e < enemies.size(); ++e) {
            SCOPED_TRACE(testing::Message() << "at " << c.candidates[e].distance);
            // path_index is negative while an instance follows no path.
            const bool onPath = Get(enemies[e], Builtin::path_index) >= 0;
            EXPECT_EQ(onPath, c.sent[e]);
            const double sentState = 3;
            // An enemy that is sent goes to state 3. One left out must keep the state it started
            // with, be it 0 or 1.
            EXPECT_EQ(Get(enemies[e], VariableId::alert_state), c.sent[e] ? sentState : c.candidates[e].state);
        }
        // Enemies left over from this case would take ranks in the next one.
        for (GMLInstance* enemy : enemies) gml::instance_destroy(enemy);
        Step();
    }
}

}  // namespace alert_to_point_test
