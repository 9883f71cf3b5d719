// The interaction points' tables: so far the talk-sequence family's draw.
#include "Software/Code/app/Registration.h"
#include "Software/Code/interaction_points/TalkSequenceFamilyDraw.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Four objects share one draw handler, each through its own row, so a change to
// talk_sequence_family_draw reaches all four.
constexpr EventEntry kInteractionPointsEvents[] = {
    {objTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objAutoTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objSpeakingTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objTalkSequenceFamilyNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
};

}  // namespace

SubsystemTables interaction_points_registrations()
{
    // Naming the members lets the other tables keep their defaults without empty placeholders in
    // between.
    return {.name = "interaction_points", .events = kInteractionPointsEvents};
}

}  // namespace qwv2
