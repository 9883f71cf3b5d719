/*
 * Drives a talking scene from the characters' step code, with the camera and the dialogues as
 * separate paths. The camera path reads a cue sprite from a controller, finds the matching rows
 * and pulls the view toward each speaker. The dialogue path keeps its progress in a counter
 * variable of the character and starts the next number once no dialogue controller exists.
 * Conversation_step is meant to be called again each step until it returns Done.
 */
#include "Software/Code/kit/characters/SceneConversation.h"

#include <cstdio>

#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/core/RuntimeNotices.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::characters {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

// The notice of a dialogue number the content lacks, keyed by room and
// number.
constexpr const char* kMissingDialogueNotice = "missing dialogue";

}  // namespace

// An offset of 40 stays 40 at mode 0 and becomes 40 - 80 = -40 at mode 1.
double turned_offset(double offset) { return offset - 2.0 * offset * global_number(GlobalSlot::view_turn_mode); }

void pull_camera(gml::GMLInstance* self, double x, double y)
{
    Value px(x), py(y), ignored;
    camera_follow_point(ignored.out(), self, self, px.get(), py.get());
}

bool pull_camera_to(gml::GMLInstance* self, ObjectId target, double dx, double dy)
{
    gml::GMLInstance* speaker = first_instance(target);
    if (speaker == nullptr) return false;
    pull_camera(self, get(speaker, Builtin::x) + dx, get(speaker, Builtin::y) + dy);
    return true;
}

bool read_cue(CueSource source, double* cue)
{
    const ObjectId owner =
        source == CueSource::GameController ? ObjectId::objGameController : ObjectId::objDialogueController;
    gml::GMLInstance* instance = first_instance(owner);
    if (instance == nullptr) return false;
    *cue = get(instance, VariableId::scene_cue_sprite);
    return true;
}

int follow_cue(gml::GMLInstance* self, CueSource source, std::span<const CueTarget> rows)
{
    double cue = 0;
    if (!read_cue(source, &cue)) return 0;
    int followed = 0;
    for (const CueTarget& row : rows) {
        // A match does not end the loop, so two rows with the same cue both pull the camera in one
        // step.
        if (cue != catalogue::ToIndex(row.cue)) continue;
        const double dx = row.fixed ? row.dx : turned_offset(row.dx);
        if (pull_camera_to(self, row.speaker, dx, row.dy)) ++followed;
    }
    return followed;
}

bool passed_frame(double now, double step, double frame, bool strict)
{
    if (strict) return now > frame && now - step < frame;
    return now >= frame && now - step < frame;
}

bool dialogue_running() { return exists(ObjectId::objDialogueController); }

bool start_dialogue_checked(gml::GMLInstance* self, const DialogueService& service, double number)
{
    if (!service.has(number)) {
        const int32_t room = current_room();
        if (gml::first_notice(kMissingDialogueNotice, room, number))
            std::fprintf(stderr, "qwv2: room %d has no dialogue %g; the scene goes on without it\n", room, number);
        return false;
    }
    service.start(self, number);
    return true;
}

bool start_next_dialogue(gml::GMLInstance* self, const DialogueService& service, VariableId counter, double offset)
{
    if (dialogue_running()) return false;
    // The counter is raised from the value read before the start, even when the number is missing;
    // otherwise a missing dialogue would hold the conversation at the same number forever.
    const double next = get(self, counter);
    start_dialogue_checked(self, service, next + offset);
    set(self, counter, next + 1);
    return true;
}

TalkStep conversation_step(gml::GMLInstance* self, const DialogueService& service, const Conversation& talk)
{
    // Nothing here sets the counter, so it must hold its starting value beforehand. With offset 5
    // and last 7, counters 0, 1 and 2 start dialogues 5, 6 and 7; counter 3 gives 8 and only waits
    // for the last one to close.
    if (get(self, talk.counter) + talk.offset <= talk.last) {
        if (start_next_dialogue(self, service, talk.counter, talk.offset)) return TalkStep::Started;
        return TalkStep::Showing;
    }
    return dialogue_running() ? TalkStep::Showing : TalkStep::Done;
}

int missing_dialogues_reported() { return gml::notices_said(kMissingDialogueNotice); }

}  // namespace qwv2::characters
