// What an unlock request carries: the achievement's platform name, a
// NUL-terminated text owned by the caller (an entry of the game's static
// table of platform names). Copied by value.
#pragma once

struct TxAchievementPlatformData {
    const char* name = nullptr;
};
