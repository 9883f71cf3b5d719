// The routes of the set piece's armed characters, planned ahead: while the
// host talks before bringing a group in, it plans the route of one of that
// group's characters a step (from where it waits to its post, on the room's
// motion grid), so that the step that brings the group in only starts the
// routes. A route made ahead is used only when nothing it was made from has
// changed since: the character still waits where it stood, with the same
// post, its path untouched and not running, and the motion grid the same
// grid with the same cells; otherwise the character's route is planned
// afresh then. Either way the route started is the one a fresh plan gives.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_objects {

// Plans the route of the first armed character of the group (left of x 480,
// or right of it) that has no usable route made ahead: at most one plan a
// call, none once every character of the group has one.
void plan_group_route_ahead(bool left);
// Starts the character's route to its post at the speed: the route made
// ahead when it is still usable, else a fresh plan (grid_path_to).
void send_along_route(gml::GMLInstance* npc, double speed);
// Forgets every route made ahead (a new host, a new room).
void forget_routes_ahead();
// How many of the routes started so far were made ahead (for the tests).
int routes_started_ahead();

}  // namespace qwv2::level_objects
