// Numbering of the built-in instance variables. Each is also the number of
// the value slot that holds it in every instance record, in the alphabetical
// order of the scripting language's built-in instance variables. Slots that
// nothing in the runtime reads only reserve their numbers.
#pragma once

#include <cstdint>

namespace gml {

enum BuiltinVariable : int32_t {
    kVarAlarm = 0,
    kVarBboxBottom = 1,
    kVarBboxLeft = 2,
    kVarBboxRight = 3,
    kVarBboxTop = 4,
    kVarDepth = 5,
    kVarDirection = 6,
    kVarFriction = 7,
    kVarGravity = 8,
    kVarGravityDirection = 9,
    kVarHSpeed = 10,
    kVarId = 11,
    kVarImageAlpha = 12,
    kVarImageAngle = 13,
    kVarImageBlend = 14,
    kVarImageIndex = 15,
    kVarImageNumber = 16,
    kVarImageSingle = 17,
    kVarImageSpeed = 18,
    kVarImageXScale = 19,
    kVarImageYScale = 20,
    kVarMaskIndex = 21,
    kVarObjectIndex = 22,
    kVarPathEndAction = 23,
    kVarPathIndex = 24,
    kVarPathOrientation = 25,
    kVarPathPosition = 26,
    kVarPathPositionPrevious = 27,
    kVarPathScale = 28,
    kVarPathSpeed = 29,
    kVarPersistent = 30,
    kVarIdCopy = 31,  // second copy of the id: written with id, never read
    kVarSolid = 32,
    kVarSpeed = 33,
    kVarSpriteHeight = 34,
    kVarSpriteIndex = 35,
    kVarSpriteWidth = 36,
    kVarSpriteXOffset = 37,
    kVarSpriteYOffset = 38,
    kVarVisible = 39,
    kVarVSpeed = 40,
    kVarX = 41,
    kVarXPrevious = 42,
    kVarXStart = 43,
    kVarY = 44,
    kVarYPrevious = 45,
    kVarYStart = 46,
};

constexpr int32_t kBuiltinVariableCount = 47;
// User variable ids start here; id 47 names no variable.
constexpr int32_t kFirstUserVariableId = 48;

}  // namespace gml
