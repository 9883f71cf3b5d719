/*
 * Keeps living recordings as a stack, so they must end in reverse order of creation.
 */
#include "Software/Code/base/DrawRecording.h"

namespace qwv2::props {

DrawRecording::DrawRecording() : outer_(innermost_) { innermost_ = this; }

DrawRecording::~DrawRecording() { innermost_ = outer_; }

}  // namespace qwv2::props
