/*
 * Sums fragment counts by label over a run of frames and formats them as text. Add feeds both the
 * sums and a list of the current frame's draws, EndFrame sets that list aside as the last frame,
 * and Report prints both and starts the sums again.
 */
#include "engine/render/TxFragmentTally.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool TxFragmentTally::Wanted()
{
    const char* value = std::getenv("RK_FRAGMENT_REPORT");
    // Unset, empty and "0" mean off; another value, even "false", means on.
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

void TxFragmentTally::Add(const std::string& label, uint64_t fragments)
{
    Sum& sum = sums_[label];
    sum.fragments += fragments;
    ++sum.draws;
    frame_.emplace_back(label, fragments);
}

bool TxFragmentTally::EndFrame()
{
    ++frames_;
    // The swap lets the two lists trade storage, so the clear drops the older frame's draws but
    // keeps its capacity for the next.
    lastFrame_.swap(frame_);
    frame_.clear();
    // The count is reset by Report, not here, so this stays true each frame until a report is
    // made.
    return frames_ >= kReportFrames;
}

std::string TxFragmentTally::Report()
{
    // Guards the divisions by the frame count below.
    if (frames_ == 0) return {};
    const double frames = frames_;
    uint64_t total = 0;
    uint64_t draws = 0;
    std::vector<std::pair<std::string, Sum>> groups(sums_.begin(), sums_.end());
    for (const auto& [label, sum] : groups) {
        total += sum.fragments;
        draws += sum.draws;
    }
    // The largest first; equal sums keep the labels' order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second.fragments > b.second.fragments; });
    // 1843200 fragments a frame divided by 921600 pixels read as 2.00 screens.
    const auto screens = [](double fragments) { return fragments / static_cast<double>(kScreenPixels); };
    char line[512];
    std::snprintf(line, sizeof line, "fragments a frame over %u frames: %.0f (%.2f screens of 1280x720), %.1f draws\n",
                  frames_, static_cast<double>(total) / frames, screens(static_cast<double>(total) / frames),
                  static_cast<double>(draws) / frames);
    std::string report = line;
    for (const auto& [label, sum] : groups) {
        const double each = static_cast<double>(sum.fragments) / frames;
        std::snprintf(line, sizeof line, "  %10.0f %5.2f screens %6.1f draws  %s\n", each, screens(each),
                      static_cast<double>(sum.draws) / frames, label.c_str());
        report += line;
    }
    report += "draws of the last frame:\n";
    for (size_t i = 0; i < lastFrame_.size(); ++i) {
        std::snprintf(line, sizeof line, "  %4zu %10llu  %s\n", i,
                      static_cast<unsigned long long>(lastFrame_[i].second), lastFrame_[i].first.c_str());
        report += line;
    }
    sums_.clear();
    frames_ = 0;
    return report;
}
