// The doors' test level layout: door sprites laid out as the push rules
// expect, a leaf 32 pixels long and 4 wide with its origin at the hinge: east
// of it (kinds A and the plain doors 1202 and 1203), west (A mirrored), south
// (kinds B and door 129) and north (B mirrored and the one-way door), over the
// attack chain's runtime world (every game object with the catalogue's
// parents and a collision shape). Sight blockers fill the 16 x 16 cell at
// their position; characters are 16 x 16 and enemies 4 x 4 around their
// origin. The passable blockers 1345, 2103, 2139, 2140 and objSolidObstacle
// (with its children) are made children of objSightBlocker here, so the door
// step's pass test meets them among the sight blockers.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/Objects.h"
#include "tests/support/worlds/AttackWorld.h"

namespace doors_test {

using namespace attack_test;
using gml::GMLInstance;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;

enum DoorSprite : int32_t {
    kLeafEast = 5,
    kLeafWest = 6,
    kLeafSouth = 7,
    kLeafNorth = 8,
};

inline constexpr ObjectId kLeafEastDoors[] = {ObjectId::objSwingDoorA,        ObjectId::objSwingDoorAKind946,
                                              ObjectId::objSwingDoorAKind952, ObjectId::objSwingDoorAKind1069,
                                              ObjectId::objPlainSwingDoorA,   ObjectId::objPlainSwingDoorB};
inline constexpr ObjectId kLeafSouthDoors[] = {ObjectId::objSwingDoorB, ObjectId::objSwingDoorBKind1068,
                                               ObjectId::objSwingDoorBKind2102, ObjectId::objPlainSwingDoorC};
inline constexpr ObjectId kDoorPassable[] = {ObjectId::objDoorPassableBlockerA, ObjectId::objDoorPassableBlockerB,
                                             ObjectId::objDoorPassableBlockerC, ObjectId::objDoorPassableBlockerD,
                                             ObjectId::objSolidObstacle};

inline void lay_out_doors(gml::ResourceDatabase& data)
{
    std::vector<gml::ObjectRecord> objects;
    for (int32_t i = 0; i < qwv2::catalogue::kObjectIdCount; ++i) objects.push_back(data.GetObjectRecord(i));
    const auto show = [&](ObjectId object, int32_t sprite) {
        objects[static_cast<size_t>(ToIndex(object))].spriteIndex = sprite;
    };
    for (ObjectId door : kLeafEastDoors) show(door, kLeafEast);
    for (ObjectId door : kLeafSouthDoors) show(door, kLeafSouth);
    show(ObjectId::objSwingDoorAMirrored, kLeafWest);
    show(ObjectId::objSwingDoorBMirrored, kLeafNorth);
    show(ObjectId::objOneWaySwingDoor, kLeafNorth);
    show(ObjectId::objSightBlocker, kAttackWallSprite);
    for (ObjectId blocker : kDoorPassable) {
        show(blocker, kAttackWallSprite);
        objects[static_cast<size_t>(ToIndex(blocker))].parentIndex = ToIndex(ObjectId::objSightBlocker);
    }
    show(ObjectId::objPaneVertical, kAttackWallSprite);
    show(ObjectId::objGangGunStatic, kAttackEnemySprite);
    show(ObjectId::objEnemyCommonKind, kAttackEnemySprite);
    show(ObjectId::objEnemyCommonKindParent, kAttackEnemySprite);
    show(ObjectId::objHostileParent, kAttackEnemySprite);
    data.SetObjects(objects);
    const struct {
        int32_t sprite, width, height, xOrigin, yOrigin;
    } leaves[] = {
        {kLeafEast, 32, 4, 0, 2}, {kLeafWest, 32, 4, 32, 2}, {kLeafSouth, 4, 32, 2, 0}, {kLeafNorth, 4, 32, 2, 32}};
    for (const auto& leaf : leaves) {
        gml::SpriteRecord& record = *data.GetSpriteRecord(leaf.sprite);
        record.width = leaf.width;
        record.height = leaf.height;
        record.bboxLeft = record.bboxTop = 0;
        record.bboxRight = leaf.width - 1;
        record.bboxBottom = leaf.height - 1;
        record.xOrigin = leaf.xOrigin;
        record.yOrigin = leaf.yOrigin;
    }
}

}  // namespace doors_test
