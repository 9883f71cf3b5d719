// The first block of creation-code bodies: exits between the rooms of a
// level, markers, overlay and spawner areas, props, characters, a set
// piece, sprites laid out with a hit burst, and per-level room set-up.
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// Declares the block's bodies and gathers them in one table, kFirstBlockBodies, whose rows pair a
// CreationCodeBody id with the function of the same name. The functions share one signature, so
// they fit a single function pointer type and can be reached through their ids. They are in the
// global namespace while the table is in qwv2::creation_code, so their names must stay unique
// across the whole program. The icc_ bodies write to the instance passed as self, while the rcc_
// bodies work mainly on globals.
void icc_139_122103(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_141_122104(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_141_122105(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_140_122106(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_140_122107(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_144_122108(gml::GMLInstance* self, gml::GMLInstance* other);
// Room 183 has two exits to the previous room that differ only in the sign of moveDy, -2 here and
// 2 in icc_183_128792. Swapping the two would reverse the movement at both exits.
void icc_183_128791(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_183_128770(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_183_128792(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_147_128767(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_147_128768(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_184_128771(gml::GMLInstance* self, gml::GMLInstance* other);
// Its moveDy of 2 and entryY of -512 are the opposite of the -2 and 512 in icc_185_128714, so the
// two rows should be kept in step.
void icc_187_128721(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_187_128722(gml::GMLInstance* self, gml::GMLInstance* other);
// Like icc_186_128964 this leads to the next room, and only moveDy tells them apart: -2 here, 2
// there. Neither row gives an entry offset.
void icc_186_128723(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_186_128724(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_186_128964(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_185_128714(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_56_132010(gml::GMLInstance* self, gml::GMLInstance* other);
// The last number also occurs in icc_377_122544, so the middle number is what keeps the two names
// apart.
void icc_137_122544(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_377_122544(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_137_124553(gml::GMLInstance* self, gml::GMLInstance* other);
// Returns through icc_138_122543: moveDy -2 and entryY 608 here, 2 and -608 there. The pair
// icc_375_122541 and icc_376_122543 repeats these numbers for the second set of rooms.
void icc_136_122541(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_375_122541(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_136_122542(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_375_122542(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_138_122543(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_376_122543(gml::GMLInstance* self, gml::GMLInstance* other);
// Four functions end in 106519 and differ only in the middle number, so check that number when
// picking one for a table row.
void icc_65_106519(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_68_106519(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_167_106519(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_168_106519(gml::GMLInstance* self, gml::GMLInstance* other);
// The markers of room 144 all use objLevelExitTrigger. This one relies on marker_body's default
// number, and the others state 3, 1, 2, 4 and 5, so a change to that default would affect this
// marker but not them.
void icc_144_122238(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_144_122249(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_144_122250(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_144_122254(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_144_122255(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_144_122256(gml::GMLInstance* self, gml::GMLInstance* other);
// This marker and the next each use an object of their own, so they cannot share one instantiation
// of marker_body.
void icc_185_139943(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_185_139941(gml::GMLInstance* self, gml::GMLInstance* other);
// The sizes exist only as constants in the bodies, 1000 and 496 here, so they do not follow a
// change to the room's layout.
void icc_139_122119(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_141_122118(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_140_122112(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_140_122113(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_144_122115(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_147_129001(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_169_125453(gml::GMLInstance* self, gml::GMLInstance* other);
// The angle comes from random, so it can differ from one run to the next.
void icc_139_121639(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_65_106494(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_185_128678(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_79_108957(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_243_136416(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_137_124306(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_58_105791(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_138_124334(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_172_137129(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_167_106493(gml::GMLInstance* self, gml::GMLInstance* other);
// The result depends on money_unlocked, so that global must already have its proper value when
// this body runs.
void icc_167_106490(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_149_124511(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_149_124566(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_147_128759(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_186_128805(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_147_128755(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_184_128933(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_138_139848(gml::GMLInstance* self, gml::GMLInstance* other);
// Of the five bodies that set chase_on_cue, this one and icc_136_124134 write 1 and the other
// three write 0. This one also turns the instance to 180, which icc_136_124134 does not.
void icc_136_124430(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_136_124134(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_136_124135(gml::GMLInstance* self, gml::GMLInstance* other);
// Has the same direction of 180 as icc_136_124430 but a chase value of 0, so the facing says
// nothing about whether an enemy joins the chase.
void icc_136_124427(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_136_124433(gml::GMLInstance* self, gml::GMLInstance* other);
// Besides the instance this writes the global carried_pose_class, so its effect outlasts the
// instance: the 4 remains until other code sets the global.
void icc_136_124568(gml::GMLInstance* self, gml::GMLInstance* other);
// The instance's x and y must be in place before the call, because the hit burst is spawned there.
// Of the four burst bodies this alone also turns the sprite at random.
void icc_56_131249(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_56_131250(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_56_131251(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_56_131252(gml::GMLInstance* self, gml::GMLInstance* other);
// Leaves loadout_set at 0, as rcc_65 does, while rcc_139 leaves it at 1. Unlike those two, it also
// switches hud_enabled on.
void rcc_146(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_139(gml::GMLInstance* self, gml::GMLInstance* other);
// Sets spawn_release to 1, the counterpart of the 0 written by rcc_139. It touches no instance, so
// the order of the two pointers has no bearing on it.
void rcc_144(gml::GMLInstance* self, gml::GMLInstance* other);
// Runs the same vault start as rcc_136 but leaves the persistent number alone, so the two are not
// interchangeable.
void rcc_375(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_136(gml::GMLInstance* self, gml::GMLInstance* other);
// The objKnockedOffPiece instances must already exist when this runs; with none present it changes
// nothing.
void rcc_149(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_172(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_65(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

// Each row must name the same body twice. The functions all have one signature, so a row that
// paired an id with the wrong function would still compile and run the wrong set-up. A new body
// needs its enumerator in CreationCodeBody, a declaration above, a definition and a row here;
// without the row it still builds but cannot be found through this table. Inside the braces the
// qualified name is the id and the bare name is the global function. Being inline constexpr, the
// table is one constant object shared by all the sources that include it.
inline constexpr BodyCode kFirstBlockBodies[] = {
    {CreationCodeBody::icc_139_122103, icc_139_122103},
    {CreationCodeBody::icc_141_122104, icc_141_122104},
    {CreationCodeBody::icc_141_122105, icc_141_122105},
    {CreationCodeBody::icc_140_122106, icc_140_122106},
    {CreationCodeBody::icc_140_122107, icc_140_122107},
    {CreationCodeBody::icc_144_122108, icc_144_122108},
    {CreationCodeBody::icc_183_128791, icc_183_128791},
    {CreationCodeBody::icc_183_128770, icc_183_128770},
    {CreationCodeBody::icc_183_128792, icc_183_128792},
    {CreationCodeBody::icc_147_128767, icc_147_128767},
    {CreationCodeBody::icc_147_128768, icc_147_128768},
    {CreationCodeBody::icc_184_128771, icc_184_128771},
    {CreationCodeBody::icc_187_128721, icc_187_128721},
    {CreationCodeBody::icc_187_128722, icc_187_128722},
    {CreationCodeBody::icc_186_128723, icc_186_128723},
    {CreationCodeBody::icc_186_128724, icc_186_128724},
    {CreationCodeBody::icc_186_128964, icc_186_128964},
    {CreationCodeBody::icc_185_128714, icc_185_128714},
    {CreationCodeBody::icc_56_132010, icc_56_132010},
    {CreationCodeBody::icc_137_122544, icc_137_122544},
    {CreationCodeBody::icc_377_122544, icc_377_122544},
    {CreationCodeBody::icc_137_124553, icc_137_124553},
    {CreationCodeBody::icc_136_122541, icc_136_122541},
    {CreationCodeBody::icc_375_122541, icc_375_122541},
    {CreationCodeBody::icc_136_122542, icc_136_122542},
    {CreationCodeBody::icc_375_122542, icc_375_122542},
    {CreationCodeBody::icc_138_122543, icc_138_122543},
    {CreationCodeBody::icc_376_122543, icc_376_122543},
    {CreationCodeBody::icc_65_106519, icc_65_106519},
    {CreationCodeBody::icc_68_106519, icc_68_106519},
    {CreationCodeBody::icc_167_106519, icc_167_106519},
    {CreationCodeBody::icc_168_106519, icc_168_106519},
    {CreationCodeBody::icc_144_122238, icc_144_122238},
    {CreationCodeBody::icc_144_122249, icc_144_122249},
    {CreationCodeBody::icc_144_122250, icc_144_122250},
    {CreationCodeBody::icc_144_122254, icc_144_122254},
    {CreationCodeBody::icc_144_122255, icc_144_122255},
    {CreationCodeBody::icc_144_122256, icc_144_122256},
    {CreationCodeBody::icc_185_139943, icc_185_139943},
    {CreationCodeBody::icc_185_139941, icc_185_139941},
    {CreationCodeBody::icc_139_122119, icc_139_122119},
    {CreationCodeBody::icc_141_122118, icc_141_122118},
    {CreationCodeBody::icc_140_122112, icc_140_122112},
    {CreationCodeBody::icc_140_122113, icc_140_122113},
    {CreationCodeBody::icc_144_122115, icc_144_122115},
    {CreationCodeBody::icc_147_129001, icc_147_129001},
    {CreationCodeBody::icc_169_125453, icc_169_125453},
    {CreationCodeBody::icc_139_121639, icc_139_121639},
    {CreationCodeBody::icc_65_106494, icc_65_106494},
    {CreationCodeBody::icc_185_128678, icc_185_128678},
    {CreationCodeBody::icc_79_108957, icc_79_108957},
    {CreationCodeBody::icc_243_136416, icc_243_136416},
    {CreationCodeBody::icc_137_124306, icc_137_124306},
    {CreationCodeBody::icc_58_105791, icc_58_105791},
    {CreationCodeBody::icc_138_124334, icc_138_124334},
    {CreationCodeBody::icc_172_137129, icc_172_137129},
    {CreationCodeBody::icc_167_106493, icc_167_106493},
    {CreationCodeBody::icc_167_106490, icc_167_106490},
    {CreationCodeBody::icc_149_124511, icc_149_124511},
    {CreationCodeBody::icc_149_124566, icc_149_124566},
    {CreationCodeBody::icc_147_128759, icc_147_128759},
    {CreationCodeBody::icc_186_128805, icc_186_128805},
    {CreationCodeBody::icc_147_128755, icc_147_128755},
    {CreationCodeBody::icc_184_128933, icc_184_128933},
    {CreationCodeBody::icc_138_139848, icc_138_139848},
    {CreationCodeBody::icc_136_124430, icc_136_124430},
    {CreationCodeBody::icc_136_124134, icc_136_124134},
    {CreationCodeBody::icc_136_124135, icc_136_124135},
    {CreationCodeBody::icc_136_124427, icc_136_124427},
    {CreationCodeBody::icc_136_124433, icc_136_124433},
    {CreationCodeBody::icc_136_124568, icc_136_124568},
    {CreationCodeBody::icc_56_131249, icc_56_131249},
    {CreationCodeBody::icc_56_131250, icc_56_131250},
    {CreationCodeBody::icc_56_131251, icc_56_131251},
    {CreationCodeBody::icc_56_131252, icc_56_131252},
    {CreationCodeBody::rcc_146, rcc_146},
    {CreationCodeBody::rcc_139, rcc_139},
    {CreationCodeBody::rcc_144, rcc_144},
    {CreationCodeBody::rcc_375, rcc_375},
    {CreationCodeBody::rcc_136, rcc_136},
    {CreationCodeBody::rcc_149, rcc_149},
    {CreationCodeBody::rcc_172, rcc_172},
    {CreationCodeBody::rcc_65, rcc_65},
};

}  // namespace qwv2::creation_code
