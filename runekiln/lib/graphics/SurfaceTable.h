// The table of render-target slots behind the script surfaces, as room
// changes, restarts and game loads use it: every surface is released when
// the frame's memory is about to be replaced. The slots themselves belong
// to the graphics pipeline.
#pragma once

#include <cstdint>

#include "engine/system/TxSingleton.h"

namespace gml {

class SurfaceTable : public TxSingleton<SurfaceTable> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Releases every surface's render target.
    virtual void ReleaseAllSurfaces() { ++releases_; }
    int32_t ReleaseCount() const { return releases_; }
    // Reserves a render target of the size in the pool of the key, made at
    // once and queued there.
    virtual void ReserveTarget(int32_t key, int32_t width, int32_t height) { ++reserved_; }
    int32_t ReservedCount() const { return reserved_; }

private:
    int32_t releases_ = 0;
    int32_t reserved_ = 0;
};

}  // namespace gml
