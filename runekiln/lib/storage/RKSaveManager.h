// Named in-memory save buffers. A save that the game writes often (its
// checkpoint "tempsave") goes into a buffer of its name instead of a file;
// the game-state save and load and the file existence and deletion
// built-ins treat such a buffer as a file. Buffers are never written to
// disk; they live until the manager shuts down.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/TxString.h"
#include "engine/system/TxSingleton.h"

namespace gml {

struct SaveBuffer {
    uint8_t* data = nullptr;  // owned by the manager
    int32_t size = 0;
    uint8_t present = 0;  // 1 once a game-state save wrote into it
};

class RKSaveManager : public TxSingleton<RKSaveManager> {
public:
    RKSaveManager() = default;
    ~RKSaveManager() override;

    bool Init() override { return true; }
    // Frees every buffer and removes every entry; true.
    bool Shutdown() override;

    // A zero-filled buffer of size bytes, not present, under the name; an
    // entry of that name already there is left unchanged. False when the
    // size is negative or the bytes cannot be had.
    bool CreateBuffer(const TxString& name, int32_t size);
    bool HasBuffer(const TxString& name) const;
    // The buffer of the name, or null.
    SaveBuffer* GetBuffer(const TxString& name);
    int32_t BufferCount() const { return static_cast<int32_t>(buffers_.size()); }

private:
    std::map<TxString, SaveBuffer> buffers_;
};

}  // namespace gml
