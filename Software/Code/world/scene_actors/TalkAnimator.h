// The talk animator (objTalkAnimator, object 1040): a prop that animates
// while it talks. It plays its frames at a quarter frame a step for 200
// steps from its creation, from the first step that finds a dialogue
// showing, and from every left press (through its input filter) while one
// shows; then it stops on the frame reached. A dialogue that follows
// another without a step between them does not restart it by itself. Each
// step it hands its animation speed to the first instance of its companion
// prop (object 1031); without a companion it animates alone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::talk_animator {

void talk_animator_create(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_animator_step(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_animator_left_press(gml::GMLInstance* self, gml::GMLInstance* other);

}  // namespace qwv2::talk_animator
