/*
 * Holds the single shared action map and answers press and release queries by comparing two
 * arrays, the current values and the previous ones. Update copies current into previous, so new
 * values have to be written after it for a change to show.
 */
#include "Software/Code/app/QWV2ActionMap.h"

namespace {

QWV2ActionMap* g_actionMap = nullptr;

// Tested before the arrays are indexed, so -1 or 32 answers false instead of reading outside them.
bool in_range(int32_t action) { return action >= 0 && action < QWV2ActionMap::kActionCount; }

}  // namespace

void QWV2ActionMap::Create()
{
    if (!g_actionMap) g_actionMap = new QWV2ActionMap();
}

void QWV2ActionMap::Destroy()
{
    delete g_actionMap;
    g_actionMap = nullptr;
}

bool QWV2ActionMap::Exists() { return g_actionMap != nullptr; }

QWV2ActionMap* QWV2ActionMap::Instance() { return g_actionMap; }

void QWV2ActionMap::ResetToDefaults()
{
    for (int32_t i = 0; i < kActionCount; ++i) current_[i] = previous_[i] = 0.0f;
}

void QWV2ActionMap::LoadBindings() {}

void QWV2ActionMap::Update()
{
    for (int32_t i = 0; i < kActionCount; ++i) previous_[i] = current_[i];
}

bool QWV2ActionMap::IsPressed(int32_t action) const
{
    // Current 1 with previous 0 is a press; 1 with 1 is only held.
    return in_range(action) && current_[action] != 0.0f && previous_[action] == 0.0f;
}

bool QWV2ActionMap::IsReleased(int32_t action) const
{
    return in_range(action) && current_[action] == 0.0f && previous_[action] != 0.0f;
}

bool QWV2ActionMap::IsHeld(int32_t action) const { return in_range(action) && current_[action] != 0.0f; }
