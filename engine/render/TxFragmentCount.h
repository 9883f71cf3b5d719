// The occlusion queries behind the fragment report (TxFragmentTally): one
// GL_SAMPLES_PASSED query around every draw, read back at the end of the
// frame. Both back-ends draw through OpenGL, so the processor base counts
// for both alike. Render thread only, with the graphics context bound.
#pragma once

#include "engine/render/TxFragmentTally.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TxFragmentCount {
public:
    TxFragmentCount();
    ~TxFragmentCount();

    TxFragmentCount(const TxFragmentCount&) = delete;
    TxFragmentCount& operator=(const TxFragmentCount&) = delete;

    bool On() const { return on_; }
    void BeginDraw();
    void EndDraw(std::string label);
    // Whether the program the draw runs reads a texture (an OpenGL program
    // with a sampler); a draw without one is reported without its texture.
    bool DrawSamples();
    // Reads the frame's queries into the tally; every kReportFrames frames
    // writes the report to standard error.
    void EndFrame();
    // With the context still bound: deletes the queries.
    void Release();

private:
    bool on_;
    bool open_ = false;
    std::vector<uint32_t> free_;
    std::vector<std::pair<uint32_t, std::string>> pending_;
    std::map<uint32_t, bool> samples_;
    TxFragmentTally tally_;
};
