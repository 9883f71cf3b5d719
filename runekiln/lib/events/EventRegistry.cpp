/*
 * Keeps the one description of the game's registrations and words events and registration problems
 * for messages. The setter copies into a single static object and the getter returns a reference
 * to it, so a reference taken before a later set sees the new content. The text functions keep no
 * state: event_table_problem_text joins the object's text, the event's name and the reason, in
 * that order.
 */
#include "runekiln/lib/events/EventRegistry.h"

namespace gml {

namespace {

GameRegistrations& game_registrations_held()
{
    // Constructed on the first call from either accessor, so it does not depend on static
    // initialisation order.
    static GameRegistrations held;
    return held;
}

std::string object_text(int32_t object, ObjectNamer objectName)
{
    std::string text = "object " + std::to_string(object);
    // A null namer, a null name and an empty name all leave just the number, "object 812", without
    // empty brackets.
    if (const char* name = objectName ? objectName(object) : nullptr; name && *name)
        text += std::string(" (") + name + ")";
    return text;
}

}  // namespace

void event_registrations_set(const GameRegistrations& registrations) { game_registrations_held() = registrations; }

const GameRegistrations& event_registrations() { return game_registrations_held(); }

std::string event_name(int32_t type, int32_t subtype)
{
    const std::string sub = std::to_string(subtype);
    switch (type) {
    case kEventCreate:
        return "create";
    case kEventDestroy:
        return "destroy";
    case kEventAlarm:
        return "alarm " + sub;
    case kEventStep:
        if (subtype == kStepNormal) return "step";
        if (subtype == kStepBegin) return "begin step";
        if (subtype == kStepEnd) return "end step";
        return "step " + sub;
    case kEventCollision:
        return "collision with object " + sub;
    case kEventKeyboard:
        return "key held " + sub;
    case kEventMouse:
        return "mouse " + sub;
    case kEventOther:
        return "other " + sub;
    case kEventDraw:
        return "draw";
    case kEventKeyPress:
        return "key press " + sub;
    case kEventKeyRelease:
        return "key release " + sub;
    // Has to give text for any number, since a TypeOutOfRange problem is worded through here as
    // well: type -1 reads "event type -1 (subtype 0)".
    default:
        return "event type " + std::to_string(type) + " (subtype " + sub + ")";
    }
}

std::string event_table_problem_text(const EventTableProblem& problem, ObjectNamer objectName)
{
    // The namer is only asked about objects it can know.
    const bool nameable = problem.kind != EventTableProblemKind::UnknownObject;
    std::string text = object_text(problem.object, nameable ? objectName : nullptr);
    text += ", ";
    // A filter problem leaves its type at 0, which event_name would word as "create", so the flag
    // is tested first.
    text += problem.inputFilter ? std::string("input filter") : event_name(problem.type, problem.subtype);
    text += ": ";
    switch (problem.kind) {
    case EventTableProblemKind::UnknownObject:
        text += "no such object";
        break;
    case EventTableProblemKind::TypeOutOfRange:
        text += "no such event type";
        break;
    case EventTableProblemKind::NoFunction:
        text += "registered without a function";
        break;
    case EventTableProblemKind::Duplicate:
        text += "registered twice";
        break;
    }
    text += std::string(" (by ") + (problem.source && *problem.source ? problem.source : "an unnamed list");
    if (problem.kind == EventTableProblemKind::Duplicate)
        text += std::string(", first by ") +
                (problem.firstSource && *problem.firstSource ? problem.firstSource : "an unnamed list");
    text += ")";
    return text;
}

}  // namespace gml
