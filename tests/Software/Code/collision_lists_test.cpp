// The content's collision event lists against the game's registrations: an
// object's list must name exactly the objects that it, or an ancestor, has a
// collision handler with, so that the collision pass raises every handler
// the game links and no pair that nobody handles. A mismatch prints the
// list the content should give.
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/GameObjects.h"
#include "Software/Code/program/GameSubsystems.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using qwv2::catalogue::ToIndex;

std::string listed(const std::set<int32_t>& objects)
{
    std::string text = "[";
    for (int32_t object : objects) {
        if (text.size() > 1) text += ", ";
        text += std::to_string(object);
    }
    text += "]";
    return text;
}

TEST(CollisionLists, TheContentListsWhatTheRegistrationsHandle)
{
    const qwv2::GameRegistrationLists lists(qwv2::game_subsystems());
    const size_t count = static_cast<size_t>(qwv2::kGameObjectCount);
    std::vector<int32_t> parents(count, -1);
    for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
        parents[static_cast<size_t>(ToIndex(entry.object))] = ToIndex(entry.parent);

    std::vector<std::set<int32_t>> handled(count);
    for (const gml::RegistrationList& list : lists.Lists())
        for (const gml::EventRegistration& entry : list.events)
            if (entry.type == gml::kEventCollision) handled[static_cast<size_t>(entry.object)].insert(entry.subtype);
    std::vector<std::set<int32_t>> expected(count);
    for (size_t object = 0; object < count; ++object) {
        int32_t ancestor = static_cast<int32_t>(object);
        for (size_t depth = 0; ancestor >= 0 && depth < count; ++depth) {
            const std::set<int32_t>& own = handled[static_cast<size_t>(ancestor)];
            expected[object].insert(own.begin(), own.end());
            ancestor = parents[static_cast<size_t>(ancestor)];
        }
    }

    std::vector<std::set<int32_t>> content(count);
    for (const qwv2::catalogue::ObjectCollision& entry : qwv2::catalogue::kObjectCollisions)
        content[static_cast<size_t>(ToIndex(entry.object))].insert(ToIndex(entry.other));

    int32_t mismatches = 0;
    for (size_t object = 0; object < count; ++object) {
        if (expected[object] == content[object]) continue;
        ++mismatches;
        const char* name = qwv2::game_object_name(static_cast<int32_t>(object));
        ADD_FAILURE() << "object " << object << " (" << (name != nullptr ? name : "no name") << "): the content lists "
                      << listed(content[object]) << ", the registrations handle " << listed(expected[object]);
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
