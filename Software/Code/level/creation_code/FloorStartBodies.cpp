#include "Software/Code/level/creation_code/FloorStartBodies.h"

#include "Software/Code/level/creation_code/BodyForms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;

// The carried character keeps its instance into the floor, but not always
// its id: a finisher replaces the character by a new instance, so the
// runtime's rule that a placed instance is not made again when an instance
// of its id is carried in does not hold for it. Two characters would answer
// the keyboard; the start is taken out before its create event, when the
// room's placed instances are made and the carried ones are already in.
void icc_12_111085(GMLInstance* s, GMLInstance*)
{
    bool carried = false;
    with_object(ObjectId::objPlayerParent, [&carried, s](GMLInstance* player) {
        if (player != s && gml::value_number(player->Slot(gml::kVarPersistent)) > 0) carried = true;
    });
    if (carried) gml::instance_destroy(s);
}
