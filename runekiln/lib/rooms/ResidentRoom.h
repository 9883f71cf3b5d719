// The run-time object of a room the room manager keeps: what the instance
// runtime needs of it, namely its index, the creation counter that gives
// instances their creation keys, and the instances set aside (parked) while
// the room is not current.
#pragma once

#include <cstdint>
#include <vector>

namespace gml {

class GMLInstanceCore;

class ResidentRoom {
public:
    explicit ResidentRoom(int32_t index = 0) : roomIndex(index) {}
    ResidentRoom(const ResidentRoom&) = delete;
    ResidentRoom& operator=(const ResidentRoom&) = delete;

    void AddParked(GMLInstanceCore* core) { parked.push_back(core); }
    // Hands out the next creation counter value.
    int32_t TakeCreationCounter() { return creationCounter++; }

    uint8_t persistent = 0;
    uint8_t firstVisit = 1;
    int32_t roomIndex = 0;
    int32_t creationCounter = 0;
    std::vector<GMLInstanceCore*> parked;
};

}  // namespace gml
