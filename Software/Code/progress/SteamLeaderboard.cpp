/*
 * Keeps a plain pointer without owning it: SetInstance neither deletes the old object nor takes
 * charge of the new one, so the pointer must be cleared before its object goes away.
 */
#include "Software/Code/progress/SteamLeaderboard.h"

namespace {
SteamLeaderboard* g_leaderboard = nullptr;
}  // namespace

SteamLeaderboard* SteamLeaderboard::Instance() { return g_leaderboard; }

void SteamLeaderboard::SetInstance(SteamLeaderboard* leaderboard) { g_leaderboard = leaderboard; }
