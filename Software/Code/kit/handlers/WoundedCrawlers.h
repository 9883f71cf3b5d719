// The wounded who crawl over the floor until the player deals with them.
// objShotCrawler (142), the shot bystander: slides back, bleeds once (the
// burst it shares with the sliding body, objSlidingBody 1053), crawls on
// for 120 steps turning off what blocks it, then lies still; Space on it,
// once no knocked-down enemy and no grid enemy remain, puts the story-scene
// player in its place. objFinishableCrawler (2221): crawls along its
// direction smearing the floor, and after 160 to 259 steps stops for good
// over a pool; until then Space on it (its mask tripled for the test) hands
// the player over to the finisher of the character in play (2222-2224),
// which finishes it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objShotCrawler_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objShotCrawler_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objShotCrawler_KeyPressSpace(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 0 of 142 and 1053: 4 particles and 9 sprays over the 90 degrees
// round the body's angle, 3 decals within 12 px.
void bleed_burst(gml::GMLInstance* self, gml::GMLInstance* other);

void objFinishableCrawler_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objFinishableCrawler_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objFinishableCrawler_KeyPressSpace(gml::GMLInstance* self, gml::GMLInstance* other);
