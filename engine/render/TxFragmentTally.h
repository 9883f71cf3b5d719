// The fragments each draw writes, summed over frames and grouped by what
// draws them (a label the processor makes from the draw's program, texture,
// blend and target), and the report made of them. With RK_FRAGMENT_REPORT
// set (to anything but "0") the render thread counts every draw with an
// occlusion query and writes the report to standard error every
// kReportFrames frames:
//
//   fragments a frame over 60 frames: 4270000 (4.63 screens of 1280x720), 37 draws
//     1680000 1.82 screens   2.0 draws  sprite | page 3 1024x1024 | add | window
//     ...
//   draws of the last frame:
//     0 921600 sprite | ...
//
// The counts are the samples that pass the pixel tests (scissor, alpha
// test), so they do not depend on the machine or its load.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TxFragmentTally {
public:
    static constexpr uint64_t kScreenPixels = 1280u * 720u;
    static constexpr uint32_t kReportFrames = 60;

    // True when the environment asks for the count.
    static bool Wanted();

    void Add(const std::string& label, uint64_t fragments);
    // Closes the frame; true once kReportFrames frames are summed (then the
    // report is ready and the next call to Report starts the sums anew).
    bool EndFrame();
    uint32_t Frames() const { return frames_; }
    // The report of the frames summed so far (see above); empty without a
    // frame. The sums start again.
    std::string Report();

private:
    struct Sum {
        uint64_t fragments = 0;
        uint64_t draws = 0;
    };
    std::map<std::string, Sum> sums_;
    std::vector<std::pair<std::string, uint64_t>> frame_;
    std::vector<std::pair<std::string, uint64_t>> lastFrame_;
    uint32_t frames_ = 0;
};
