// The first fight's two chained actors and their debris. Both appear in
// their intro pose with a white flash and wait for the controller to open
// the fight. The right actor (objSetPieceRightActor, 1810) wanders near its
// anchor, charges the player and strikes; a strike that connects kills. The
// left actor (objSetPieceLeftActor, 1811) wanders and fires touch targets,
// spraying three-shot spreads while the right actor stands and the player
// is above the controller's line. Each can be beaten only in the recovery
// after one of its own vulnerable attacks; a beaten actor collapses, throws
// twelve pieces of debris (objSetPieceHitDebris, 1815) and turns solid. The
// chain debris (objSetPieceChainDebris, 1817) shares the debris' create and
// step.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSetPieceRightActor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceRightActor_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceRightActor_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceLeftActor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceLeftActor_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceLeftActor_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// The draw of both actors: the actor, its overlay while it runs, and the
// appearance flash while its scale is above 1.
void set_piece_actor_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void set_piece_debris_create(gml::GMLInstance* self, gml::GMLInstance* other);
void set_piece_debris_step(gml::GMLInstance* self, gml::GMLInstance* other);
