#include "Software/Code/base/DrawRecording.h"

namespace qwv2::props {

namespace {

DrawRecording* g_innermost = nullptr;

}  // namespace

DrawRecording::DrawRecording() : outer_(g_innermost) { g_innermost = this; }

DrawRecording::~DrawRecording() { g_innermost = outer_; }

void DrawRecording::Record(const RecordedDraw& draw)
{
    if (g_innermost != nullptr) g_innermost->draws_.push_back(draw);
}

}  // namespace qwv2::props
