// Every object's events are registered from one folder, its home: a feature
// that needs a handler another feature also registers finds it in kit/ and
// registers it from the object's home. The census walks every folder's
// tables through the list the build writes and names each object that two
// folders register, with the folders.
#include "Software/Code/base/GameObjects.h"
#include "Software/Code/program/GameSubsystems.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/events/EventRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using enum qwv2::catalogue::ObjectId;

// An object with the folders whose tables register its events, in folder
// order, and the events each of them registers ("create, step").
struct ObjectFolders {
    int32_t object;
    std::vector<std::string> folders;
    std::vector<std::string> events;
};

std::vector<ObjectFolders> objects_of_several_folders(std::span<const qwv2::SubsystemHome> homes)
{
    std::map<int32_t, std::map<std::string, std::string>> folders;
    for (const qwv2::SubsystemHome& home : homes) {
        for (const qwv2::EventEntry& entry : home.tables().events) {
            std::string& events = folders[entry.registration.object][home.folder];
            events +=
                (events.empty() ? "" : ", ") + gml::event_name(entry.registration.type, entry.registration.subtype);
        }
    }
    std::vector<ObjectFolders> several;
    for (const auto& [object, named] : folders) {
        if (named.size() < 2) continue;
        ObjectFolders found{object, {}, {}};
        for (const auto& [folder, events] : named) {
            found.folders.push_back(folder);
            found.events.push_back(events);
        }
        several.push_back(found);
    }
    return several;
}

// "world/doors (create, step) and world/effects (draw)".
std::string folders_with_events(const ObjectFolders& found)
{
    std::string text;
    for (size_t i = 0; i < found.folders.size(); ++i)
        text += std::string(i == 0                          ? ""
                            : i + 1 == found.folders.size() ? " and "
                                                            : ", ") +
                found.folders[i] + " (" + found.events[i] + ")";
    return text;
}

std::string folders_text(const std::vector<std::string>& folders)
{
    std::string text;
    for (const std::string& folder : folders) text += (text.empty() ? "" : ", ") + folder;
    return text;
}

// The objects still registered from more than one folder, counted by the
// set of folders that register them (in folder order). An object moved to
// its home lowers a count here; a row that registers an object from a
// second folder raises one, and a new set of folders fails naming its
// objects.
struct SharedFolders {
    std::vector<std::string> folders;
    size_t objects;
};
const SharedFolders kStillShared[] = {
    {{"characters/weapons", "world/emitters"}, 1},
    {{"level/chapters", "world/backdrops"}, 1},
    {{"scenes/cutscenes", "world/emitters"}, 1},
    {{"scenes/cutscenes", "world/interaction_points"}, 1},
    {{"scenes/cutscenes", "world/scene_effects"}, 1},
    {{"scenes/scene_start", "world/backdrops"}, 3},
    {{"scenes/story_actors", "scenes/story_scenes"}, 1},
    {{"scenes/story_actors", "world/interaction_points"}, 1},
    {{"scenes/story_cars", "scenes/story_scenes"}, 1},
    {{"scenes/story_cars", "world/doors_props_walls"}, 3},
    {{"scenes/story_scenes", "world/backdrops"}, 2},
    {{"scenes/story_scenes", "world/interaction_points"}, 1},
    {{"scenes/story_scenes", "world/static_props"}, 1},
    {{"scenes/story_talkers", "scenes/title_cards"}, 1},
    {{"scenes/story_talkers", "world/animated_props"}, 1},
    {{"scenes/story_talkers", "world/backdrops"}, 1},
    {{"scenes/story_talkers", "world/scene_actors"}, 1},
    {{"scenes/story_talkers", "world/static_props"}, 2},
    {{"world/animated_props", "world/backdrops"}, 2},
    {{"world/backdrops", "world/doors_props_walls"}, 2},
    {{"world/backdrops", "world/interaction_points"}, 2},
    {{"world/backdrops", "world/level_overlays"}, 1},
    {{"world/backdrops", "world/static_props"}, 3},
    {{"world/doors_props_walls", "world/emitters"}, 2},
    {{"world/doors_props_walls", "world/level_props"}, 2},
    {{"world/doors_props_walls", "world/scene_effects"}, 3},
    {{"world/doors_props_walls", "world/static_props"}, 1},
    {{"world/emitters", "world/level_props"}, 1},
    {{"world/emitters", "world/static_props"}, 8},
    {{"world/interaction_points", "world/level_props"}, 1},
    {{"world/level_props", "world/static_props"}, 1},
    {{"world/scene_actors", "world/scene_effects"}, 1},
    {{"world/scene_actors", "world/static_props"}, 1},
};

TEST(ObjectHomes, ObjectsOfSeveralFoldersAreTheKnownOnes)
{
    const std::vector<ObjectFolders> several = objects_of_several_folders(qwv2::game_subsystem_homes());
    std::printf("objects registered from two or more folders: %zu\n", several.size());
    std::map<std::vector<std::string>, std::vector<ObjectFolders>> bySet;
    for (const ObjectFolders& found : several) bySet[found.folders].push_back(found);
    for (const SharedFolders& known : kStillShared) {
        const auto found = bySet.find(known.folders);
        const size_t count = found == bySet.end() ? 0 : found->second.size();
        EXPECT_EQ(count, known.objects) << folders_text(known.folders);
        if (found != bySet.end()) bySet.erase(found);
    }
    for (const auto& [folders, objects] : bySet)
        for (const ObjectFolders& found : objects)
            ADD_FAILURE() << qwv2::game_object_name(found.object) << " (" << found.object << ") is registered from "
                          << folders_with_events(found);
}

// A small game of three folders: an object whose draw a second folder
// registers is named with both folders; an object whose events one folder
// registers from two tables is not.
void no_handler(gml::GMLInstance*, gml::GMLInstance*) {}

constexpr qwv2::EventEntry kDoorEvents[] = {
    {objSwingDoorA, gml::kEventCreate, 0, no_handler},
    {objSwingDoorA, gml::kEventStep, gml::kStepNormal, no_handler},
};
constexpr qwv2::EventEntry kDoorDraws[] = {{objSwingDoorA, gml::kEventDraw, 0, no_handler}};
constexpr qwv2::EventEntry kPropEvents[] = {{objSwingDoorB, gml::kEventCreate, 0, no_handler}};
constexpr qwv2::EventEntry kStrayDraw[] = {
    {objSwingDoorB, gml::kEventDraw, 0, no_handler},
};

qwv2::SubsystemTables door_events() { return {.name = "doors", .events = kDoorEvents}; }
qwv2::SubsystemTables door_draws() { return {.name = "doors draws", .events = kDoorDraws}; }
qwv2::SubsystemTables prop_events() { return {.name = "props", .events = kPropEvents}; }
qwv2::SubsystemTables stray_draw() { return {.name = "effects", .events = kStrayDraw}; }

TEST(ObjectHomes, AnObjectTwoFoldersRegisterIsNamedWithBoth)
{
    const qwv2::SubsystemHome homes[] = {
        {door_events, "world/doors"},
        {door_draws, "world/doors"},
        {prop_events, "world/props"},
        {stray_draw, "world/effects"},
    };
    const std::vector<ObjectFolders> several = objects_of_several_folders(homes);
    ASSERT_EQ(several.size(), 1u);
    EXPECT_EQ(several[0].object, qwv2::catalogue::ToIndex(objSwingDoorB));
    EXPECT_EQ(several[0].folders, (std::vector<std::string>{"world/effects", "world/props"}));
    EXPECT_EQ(folders_with_events(several[0]), "world/effects (draw) and world/props (create)");

    EXPECT_TRUE(objects_of_several_folders(std::span(homes, 3)).empty());
}

}  // namespace
