/*
 * Remembers given notices as triples of kind and two keys in one set, so a single insert both
 * records a notice and tells whether it was new.
 */
#include "runekiln/lib/core/RuntimeNotices.h"

#include <set>
#include <string>
#include <tuple>

namespace gml {

namespace {

// The notices said: kind, then keys (game thread only).
std::set<std::tuple<std::string, double, double>>& said_notices()
{
    static std::set<std::tuple<std::string, double, double>> said;
    return said;
}

}  // namespace

bool first_notice(std::string_view kind, double key, double second)
{
    return said_notices().emplace(std::string(kind), key, second).second;
}

// Walks the whole set; one kind with keys 1 and 2 counts twice.
int32_t notices_said(std::string_view kind)
{
    int32_t count = 0;
    for (const auto& notice : said_notices())
        if (std::get<0>(notice) == kind) ++count;
    return count;
}

void forget_notices() { said_notices().clear(); }

}  // namespace gml
