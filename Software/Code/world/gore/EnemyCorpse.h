// The enemy corpse (objEnemyCorpse, 51): the body a kill leaves on the
// floor. Its creator picks the death sprite, frame, facing and slide; the
// corpse slides to rest, stops at walls (a fast sliding body breaks the
// obstacles instead), sprays blood as its death sprite asks, bleeds once
// into a pool when it comes to rest and draws itself. It never ends itself.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEnemyCorpse_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The blood burst its creator schedules.
void objEnemyCorpse_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// The gore set-up, one step after creation.
void objEnemyCorpse_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyCorpse_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyCorpse_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
