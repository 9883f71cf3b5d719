// The ending progress file: each call stores one of the three values and
// writes all three, one a line, in place of the file that was there; an
// entry number outside the three stores nothing and still writes the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/state/tables/RoomTables.h"
#include "tests/support/MenuRoom.h"

namespace qwv2 {
SubsystemTables chapters_registrations();
}  // namespace qwv2

namespace {

using namespace choicetest;

class EndingFlag : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::chapters_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::rmContinueRoom)}; }
    static double Entry(int index)
    {
        return gml::value_number(
            gml::value_element_get(Global(GlobalSlot::ending_flags), static_cast<uint32_t>(index)));
    }
};

TEST_F(EndingFlag, EveryCallWritesTheThreeValuesOneALine)
{
    struct Call {
        const char* what;
        double index;
        double value;
        const char* file;  // the whole file after the call
    } calls[] = {
        {"entry 1 set", 1, 1, "0\n1\n0\n"},
        {"entry 1 cleared again", 1, 0, "0\n0\n0\n"},
        {"entry 0 set (the level list's branch)", 0, 1, "1\n0\n0\n"},
        {"entry 2 by a fraction of 2", 2.9, 1, "1\n0\n1\n"},
        {"entry 0 cleared (room 131)", 0, 0, "0\n0\n1\n"},
        {"an entry past the three stores nothing", 3, 1, "0\n0\n1\n"},
        {"a negative entry stores nothing", -1, 1, "0\n0\n1\n"},
    };
    for (int i = 0; i < 3; ++i) gml::value_set_real(gml::value_element(Global(GlobalSlot::ending_flags), i), 0);
    Write("ending.dat", "1\n1\n1\nleft over from an older file\n");
    for (const Call& c : calls) {
        SCOPED_TRACE(c.what);
        ending_flag(self_.get(), c.index, c.value);
        EXPECT_EQ(Read("ending.dat"), std::optional<std::string>(c.file));
        std::string entries;
        for (int i = 0; i < 3; ++i) entries += Entry(i) != 0 ? "1\n" : "0\n";
        EXPECT_EQ(entries, c.file);
    }
    EXPECT_EQ(Entry(3), 0) << "no entry past the three was stored";
}

}  // namespace
