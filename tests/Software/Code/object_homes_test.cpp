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

#include <cstdio>
#include <map>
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

// An object's home is the folder whose own tables register most of its
// events (a shared-handler user list, <Folder>SharedUsers.cpp, counts only
// for an object that has no rows of its own); a tie goes to the folder that
// registers its create. Where that folder may not include a handler the
// object needs and another of its folders can include all of them, the
// object lives in that other folder. A handler that objects of two homes
// use lives in the kit, and each home registers it for its own objects.
//
// The objects below still take an event from a second folder: the handler
// is part of a family file of that folder, which the home may not include.
// Each is named with its folders (in folder order) and the reason; an
// object moved home is taken off the list, and a row that registers an
// object from a second folder fails naming the object and both folders.
struct SharedObject {
    qwv2::catalogue::ObjectId object;
    std::vector<std::string> folders;
    const char* reason;
};
const SharedObject kStillShared[] = {
    {objLayeredProp,
     {"world/doors_props_walls", "world/level_props"},
     "the create is the varied props' tilt jitter (VariedProps), the draw the layered sprite prop's "
     "(LayeredSpriteProp)"},
    {objChainTalkPoint,
     {"scenes/cutscenes", "world/interaction_points"},
     "the press is a row of the talk points' one-shot table (TalkPoints, with their reach and dialogue start)"},
    {objSceneEndTrigger,
     {"scenes/story_talkers", "scenes/title_cards"},
     "the create is the spot family's (SpotDialogueCharacter), the step the scene end trigger's (SceneEndTrigger, "
     "which reads the scene doubles and the story scenes)"},
    {objCheckpointTalkZone,
     {"scenes/story_talkers", "world/static_props"},
     "the create is the spot family's (SpotDialogueCharacter), the step the checkpoint talk's (CheckpointTalkZone, "
     "which holds the enemies through level/chapters)"},
    {objSceneWalkerAlt,
     {"scenes/story_cars", "world/doors_props_walls"},
     "the draw is the multi-frame props' vanishing walker draw (MultiFrameProps)"},
    {objSceneWalkerStaying,
     {"scenes/story_cars", "world/doors_props_walls"},
     "the step and draw are the legged walkers' (LeggedWalkers, which follow the player with PlayerFollowing)"},
    {objSparkBurstProp,
     {"world/doors_props_walls", "world/emitters"},
     "the draw is the layered prop draws' deep shadow (LayeredPropDraws)"},
    {objConversationPartner,
     {"scenes/story_scenes", "world/interaction_points"},
     "the press from behind is the talk-sequence family's (TalkSequenceNpcs, which reads the scene doubles)"},
    {objSceneCallerLead,
     {"scenes/story_talkers", "world/scene_actors"},
     "the draw is the path-walker pair's legged draw (PathWalkerPair)"},
    {objMarkedTalkSpot,
     {"world/level_props", "world/static_props"},
     "the create is the walk-and-talk point's (WalkAndTalkPoint, which starts its dialogue)"},
};

TEST(ObjectHomes, ObjectsOfSeveralFoldersAreTheKnownOnes)
{
    const std::vector<ObjectFolders> several = objects_of_several_folders(qwv2::game_subsystem_homes());
    std::printf("objects registered from two or more folders: %zu\n", several.size());
    std::map<int32_t, const SharedObject*> known;
    for (const SharedObject& listed : kStillShared) known[qwv2::catalogue::ToIndex(listed.object)] = &listed;
    for (const ObjectFolders& found : several) {
        const auto listed = known.find(found.object);
        if (listed == known.end()) {
            ADD_FAILURE() << qwv2::game_object_name(found.object) << " (" << found.object << ") is registered from "
                          << folders_with_events(found);
            continue;
        }
        EXPECT_EQ(found.folders, listed->second->folders)
            << qwv2::game_object_name(found.object) << ": " << folders_with_events(found);
        known.erase(listed);
    }
    for (const auto& [object, listed] : known)
        ADD_FAILURE() << qwv2::game_object_name(object) << " (" << object
                      << ") is registered from one folder now: take it off the list (" << listed->reason << ")";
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
