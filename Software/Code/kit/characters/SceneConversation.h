// What the story-scene characters' conversations share: the camera pull
// toward a speaker or a point (with the sideways offset that flips while
// the view is turned, view_turn_mode = global 936), the cue table that says
// which speaker a cue sprite names, the frames an animation passes, and one
// conversation runner: dialogues n..m in a row, each started on the first
// step without a dialogue controller.
//
// Starting a dialogue is the dialogue feature's work (dialogue_start and its
// content tables); the runner is handed it as a DialogueService, so that
// every feature that talks can share one runner. A number the current
// room's content lacks is skipped: no controller is made, the counter goes
// on, and standard error names the room and number once.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::characters {

// ---- Camera pull ---------------------------------------------------------

// The offset to the right in the plain view, mirrored to the left while the
// view is turned: offset - 2 * offset * view_turn_mode.
double turned_offset(double offset);
// camera_follow_point(x, y) run by self: the view eases 5 percent of the way.
void pull_camera(gml::GMLInstance* self, double x, double y);
// The same toward the first instance of the object, moved by (dx, dy);
// false (no pull) when the object has no instance.
bool pull_camera_to(gml::GMLInstance* self, catalogue::ObjectId target, double dx, double dy);

// ---- Cue table -------------------------------------------------------------

// Where the cue sprite of the running dialogue is read.
enum class CueSource : uint8_t {
    GameController,      // objGameController's scene_cue_sprite
    DialogueController,  // objDialogueController's scene_cue_sprite
};

// One row: when the cue equals `cue`, the camera follows the speaker's first
// instance at (x + turned_offset(dx), y + dy) (dx not turned when `fixed`).
struct CueTarget {
    catalogue::SpriteId cue;
    catalogue::ObjectId speaker;
    double dx = 0;
    double dy = 0;
    bool fixed = false;
};

// The cue sprite read from the source; false when its instance is missing.
bool read_cue(CueSource source, double* cue);
// Every row whose cue matches, in table order, each test standing alone
// (a row whose speaker has no instance is skipped). The rows followed.
int follow_cue(gml::GMLInstance* self, CueSource source, std::span<const CueTarget> rows);

// ---- Frames passed ---------------------------------------------------------

// Whether an animation that has just advanced by `step` to `now` passed
// `frame` in this step: now >= frame > now - step (`strict`: now > frame >
// now - step, so landing exactly on the frame does not count).
bool passed_frame(double now, double step, double frame, bool strict = false);

// ---- Conversation runner ---------------------------------------------------

// What the runner needs of the dialogue feature.
struct DialogueService {
    // Whether the current room's content holds the dialogue number.
    bool (*has)(double number);
    // dialogue_start(number) run by the caller.
    void (*start)(gml::GMLInstance* self, double number);
};

// Whether a dialogue controller exists (a dialogue is showing).
bool dialogue_running();

// A conversation: dialogues first..last started in a row from the counter
// variable; the dialogue started is counter + offset (the counter counts
// from 0 or from the first number, as the object's phases number it).
struct Conversation {
    catalogue::VariableId counter;
    double first;
    double last;
    double offset = 0;
};

enum class TalkStep : uint8_t {
    Started,  // a dialogue was started (or skipped) and the counter raised
    Showing,  // a dialogue controller exists
    Done,     // the counter is past the last dialogue and none shows
};

// Starts dialogue (counter + offset) unless a controller exists; the counter
// goes up by one whether the number was started or skipped. True when the
// counter went up.
bool start_next_dialogue(gml::GMLInstance* self, const DialogueService& service, catalogue::VariableId counter,
                         double offset);
// dialogue_start(number) unless the content lacks it (then standard error
// names it once, and nothing starts). True when started.
bool start_dialogue_checked(gml::GMLInstance* self, const DialogueService& service, double number);
// One step of the conversation: while counter + offset <= last, starts the
// next dialogue on a step without a controller (Started) or reports the one
// showing (Showing); afterwards Showing while the last one shows, then Done.
TalkStep conversation_step(gml::GMLInstance* self, const DialogueService& service, const Conversation& talk);

// How many missing numbers standard error has named since the runtime
// started (for the tests).
int missing_dialogues_reported();

}  // namespace qwv2::characters
