// What the bulk switch of solidity (set_solid_all) knows: the objects whose
// live instances it last left all solid or all passable. Every other write
// of an instance's solidity, and every instance that joins an object's list
// (created, changed, activated) or has its variables read back, is noted
// here and forgets what it may have made untrue, so that a switch to what
// the instances all hold already can be skipped without a walk.
#pragma once

#include <cstdint>

namespace gml {

// Whether the object's live instances are known all to hold `solid`.
bool solidity_known_whole(int32_t object, int32_t solid);
// The switch of the object to `solid` has been made; `changed` whether it
// changed any instance's solidity (which reaches the lists of its ancestors
// and descendants).
void solidity_remember_whole(int32_t object, int32_t solid, bool changed);
// One instance of the object had its solidity written (it is in the lists of
// the object and its ancestors).
void note_solidity_write(int32_t object);
// Any instance's solidity may have changed.
void note_solidity_write();

}  // namespace gml
