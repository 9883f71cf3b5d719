// objPummelExecution (1226), the gun-discarding character's execution: it
// stands for the character and the downed victim, drawn underneath. Each
// accepted left press starts one swing (frames 0 to 4, or 4 to 9 of sprite
// 2098), every swing lands two blows, and the victim's picture shows more
// damage every two completed swings. In a player-started execution the
// right press ends it: fewer than two completed swings leave the victim
// knocked down, two a corpse that is no kill, more a corpse that counts.
// A scene-started one (scripted_stage 1) ignores the right press and, after
// its third completed swing, plays sprite 2144 once and 2145 twice, then
// leaves the corpse and the aftermath scene. The right press is refused
// during the whole scripted finish (scripted_stage 1 and 2): a press in the
// second play of 2145 would otherwise end the scene early and the
// aftermath scene would never come.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPummelExecution_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPummelExecution_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPummelExecution_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objPummelExecution_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objPummelExecution_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
