// The rows of the weapons' sprite-keyed tables and their indexes by sprite,
// built at compile time from the rows.
#include "Software/Code/state/tables/WeaponTables.h"

#include <array>
#include <cstddef>

namespace qwv2::weapons {

namespace {

// The weapon kind of the two sprites of one gun whose kind the tables left
// open: the machine pistol (see the catalogue's CONFLICTS.md).
// Drop table: 279 sprite entries over 290 tests, 14 object entries, walked
// group by group. Throw table: 247 tests, the flag entries and 12 object
// entries.
constexpr SpriteEntry kDropSprites[] = {
    {1, 83, -1, false, false, {9, -1, -1, -1}},
    {1, 83, -1, false, false, {13, -1, -1, -1}},
    {1, 83, -1, false, false, {321, -1, -1, -1}},
    {1, 83, -1, false, false, {1238, -1, -1, -1}},
    {1, 83, -1, false, false, {1402, -1, -1, -1}},
    {1, 83, -1, false, false, {1780, -1, -1, -1}},
    {1, 83, -1, false, false, {1811, -1, -1, -1}},
    {1, 83, -1, false, false, {2014, -1, -1, -1}},
    {1, 83, -1, false, false, {2396, -1, -1, -1}},
    {1, 83, -1, false, false, {2542, -1, -1, -1}},
    {1, 144, -1, false, false, {11, -1, -1, -1}},
    {1, 144, -1, false, false, {16, -1, -1, -1}},
    {1, 150, -1, false, false, {10, -1, -1, -1}},
    {1, 150, -1, false, false, {14, 15, -1, -1}},
    {1, 150, -1, false, false, {1406, -1, -1, -1}},
    {1, 150, -1, false, false, {2398, -1, -1, -1}},
    {1, 150, -1, false, false, {2545, -1, -1, -1}},
    {1, 150, -1, false, false, {2849, -1, -1, -1}},
    {1, 150, -1, false, false, {2868, -1, -1, -1}},
    {1, 173, -1, false, false, {1407, -1, -1, -1}},
    {1, 173, -1, false, false, {2400, -1, -1, -1}},
    {1, 173, -1, false, false, {2548, -1, -1, -1}},
    {1, 174, -1, false, false, {322, -1, -1, -1}},
    {1, 174, -1, false, false, {1239, -1, -1, -1}},
    {1, 174, -1, false, false, {1781, -1, -1, -1}},
    {1, 174, -1, false, false, {1833, -1, -1, -1}},
    {1, 174, -1, false, false, {2329, -1, -1, -1}},
    {1, 174, -1, false, false, {2543, -1, -1, -1}},
    {1, 175, -1, false, false, {323, -1, -1, -1}},
    {1, 175, -1, false, false, {1240, -1, -1, -1}},
    {1, 175, -1, false, false, {1782, -1, -1, -1}},
    {1, 175, -1, false, false, {1812, -1, -1, -1}},
    {1, 175, -1, false, false, {2349, -1, -1, -1}},
    {1, 176, -1, false, false, {324, -1, -1, -1}},
    {1, 176, -1, false, false, {465, -1, -1, -1}},
    {1, 176, -1, false, false, {1241, -1, -1, -1}},
    {1, 176, -1, false, false, {1783, -1, -1, -1}},
    {1, 176, -1, false, false, {2099, -1, -1, -1}},
    {1, 176, -1, false, false, {2353, -1, -1, -1}},
    {1, 176, -1, false, false, {2551, -1, -1, -1}},
    {1, 177, -1, false, false, {325, -1, -1, -1}},
    {1, 177, -1, false, false, {1242, -1, -1, -1}},
    {1, 177, -1, false, false, {1409, -1, -1, -1}},
    {1, 177, -1, false, false, {1584, -1, -1, -1}},
    {1, 177, -1, false, false, {1585, -1, -1, -1}},
    {1, 177, -1, false, false, {1742, -1, -1, -1}},
    {1, 177, -1, false, false, {1784, -1, -1, -1}},
    {1, 177, -1, false, false, {1832, -1, -1, -1}},
    {1, 177, -1, false, false, {2046, -1, -1, -1}},
    {1, 177, -1, false, false, {2355, -1, -1, -1}},
    {1, 177, -1, false, false, {2402, -1, -1, -1}},
    {1, 177, -1, false, false, {2552, -1, -1, -1}},
    {1, 177, -1, false, false, {3698, -1, -1, -1}},
    {1, 177, -1, false, false, {3719, -1, -1, -1}},
    {1, 178, -1, false, false, {327, -1, -1, -1}},
    {1, 178, -1, false, false, {1244, -1, -1, -1}},
    {1, 178, -1, false, false, {1410, -1, -1, -1}},
    {1, 178, -1, false, false, {1741, -1, -1, -1}},
    {1, 178, -1, false, false, {1787, -1, -1, -1}},
    {1, 178, -1, false, false, {1815, -1, -1, -1}},
    {1, 178, -1, false, false, {2405, -1, -1, -1}},
    {1, 178, -1, false, false, {2540, -1, -1, -1}},
    {1, 178, -1, false, false, {3229, -1, -1, -1}},
    {1, 179, -1, false, false, {320, -1, -1, -1}},
    {1, 179, -1, false, false, {1237, -1, -1, -1}},
    {1, 179, -1, false, false, {1583, -1, -1, -1}},
    {1, 179, -1, false, false, {1586, -1, -1, -1}},
    {1, 179, -1, false, false, {1740, -1, -1, -1}},
    {1, 179, -1, false, false, {1779, -1, -1, -1}},
    {1, 179, -1, false, false, {1810, -1, -1, -1}},
    {1, 179, -1, false, false, {2541, -1, -1, -1}},
    {1, 180, -1, false, false, {3856, -1, -1, -1}},
    {1, 723, -1, false, false, {1479, -1, -1, -1}},
    {1, 723, -1, false, false, {2399, -1, -1, -1}},
    {1, 723, -1, false, false, {2547, -1, -1, -1}},
    {1, 723, -1, false, false, {2848, -1, -1, -1}},
    {1, 723, -1, false, false, {2866, -1, -1, -1}},
    {1, 723, -1, false, false, {3242, -1, -1, -1}},
    {1, 724, -1, false, false, {1478, -1, -1, -1}},
    {1, 724, -1, false, false, {2401, -1, -1, -1}},
    {1, 724, -1, false, false, {2550, -1, -1, -1}},
    {1, 724, -1, false, false, {2850, -1, -1, -1}},
    {1, 724, -1, false, false, {2867, -1, -1, -1}},
    {1, 741, -1, false, false, {2335, -1, -1, -1}},
    {1, 741, -1, false, false, {2350, -1, -1, -1}},
    {1, 880, -1, false, false, {1482, -1, -1, -1}},
    {1, 880, -1, false, false, {2337, -1, -1, -1}},
    {1, 880, -1, false, false, {2356, -1, -1, -1}},
    {1, 880, -1, false, false, {2403, -1, -1, -1}},
    {1, 880, -1, false, false, {2539, -1, -1, -1}},
    {1, 880, -1, false, false, {2852, -1, -1, -1}},
    {1, 880, -1, false, false, {2883, -1, -1, -1}},
    {1, 880, -1, true, false, {1785, -1, -1, -1}},
    {1, 881, -1, false, false, {1405, -1, -1, -1}},
    {1, 881, -1, false, false, {2015, -1, -1, -1}},
    {1, 881, -1, false, false, {2347, -1, -1, -1}},
    {1, 881, -1, false, false, {2397, -1, -1, -1}},
    {1, 881, -1, false, false, {2544, -1, -1, -1}},
    {1, 881, -1, false, false, {2851, -1, -1, -1}},
    {1, 881, -1, false, false, {2865, -1, -1, -1}},
    {1, 882, -1, false, false, {1408, -1, -1, -1}},
    {1, 910, -1, false, false, {1404, -1, -1, -1}},
    {1, 936, -1, false, false, {1575, -1, -1, -1}},
    {1, 936, -1, false, false, {1578, -1, -1, -1}},
    {1, 936, -1, false, false, {2357, -1, -1, -1}},
    {1, 936, -1, false, false, {3361, -1, -1, -1}},
    {1, 936, -1, false, false, {3605, -1, -1, -1}},
    {1, 936, -1, false, false, {3693, -1, -1, -1}},
    {1, 940, -1, false, false, {1576, -1, -1, -1}},
    {1, 940, -1, false, false, {1579, -1, -1, -1}},
    {1, 940, -1, false, false, {3995, -1, -1, -1}},
    {1, 1055, -1, false, false, {1735, -1, -1, -1}},
    {1, 1348, -1, false, false, {2334, -1, -1, -1}},
    {1, 1348, -1, false, false, {2348, -1, -1, -1}},
    {1, 1349, -1, false, false, {2336, -1, -1, -1}},
    {1, 1349, -1, false, false, {2352, -1, -1, -1}},
    {1, 1350, -1, false, false, {3604, -1, -1, -1}},
    {1, 1350, -1, false, false, {3697, -1, -1, -1}},
    {1, 1351, -1, false, false, {3894, -1, -1, -1}},
    {1, 1352, -1, false, false, {2330, -1, -1, -1}},
    {1, 1352, -1, false, false, {2351, -1, -1, -1}},
    {1, 1352, -1, false, false, {3192, -1, -1, -1}},
    {1, 1352, -1, false, false, {3603, -1, -1, -1}},
    {1, 1352, -1, false, false, {3696, -1, -1, -1}},
    {1, 1368, -1, false, false, {2354, -1, -1, -1}},
    {1, 1818, -1, false, false, {3165, -1, -1, -1}},
    {1, 1818, -1, false, false, {3908, -1, -1, -1}},
    {1, 2105, -1, false, false, {3601, -1, -1, -1}},
    {1, 2105, -1, false, false, {3694, -1, -1, -1}},
    {1, 2106, -1, false, false, {3602, -1, -1, -1}},
    {1, 2106, -1, false, false, {3695, -1, -1, -1}},
    {1, 2261, -1, false, false, {3923, -1, -1, -1}},
    {1, 2292, -1, false, false, {1108, -1, -1, -1}},
    {1, 2292, 177, false, false, {535, -1, -1, -1}},
    {1, 2292, 177, false, false, {1105, -1, -1, -1}},
    {1, 2292, 720, false, false, {536, -1, -1, -1}},
    {1, 2292, 720, false, false, {1103, -1, -1, -1}},
    {1, 2292, 721, false, false, {534, -1, -1, -1}},
    {1, 2292, 721, false, false, {1102, -1, -1, -1}},
    {1, 2292, 722, false, false, {1092, -1, -1, -1}},
    {1, 2292, 722, false, false, {1106, -1, -1, -1}},
    {1, 2292, 724, false, false, {1101, -1, -1, -1}},
    {1, 2292, 724, false, false, {1104, -1, -1, -1}},
    {1, 2293, -1, false, false, {1403, -1, -1, -1}},
    {1, 1349, -1, false, false, {2404, -1, -1, -1}},
    {2, 177, -1, false, false, {2056, -1, -1, -1}},
    {3, 83, -1, false, false, {2406, -1, -1, -1}},
    {3, 150, -1, false, false, {2408, 2409, -1, -1}},
    {3, 173, -1, false, false, {2411, -1, -1, -1}},
    {3, 177, -1, false, false, {2413, -1, -1, -1}},
    {3, 178, -1, false, false, {2416, -1, -1, -1}},
    {3, 723, -1, false, false, {2410, -1, -1, -1}},
    {3, 724, -1, false, false, {2412, -1, -1, -1}},
    {3, 880, -1, false, false, {2414, -1, -1, -1}},
    {3, 881, -1, false, false, {2407, -1, -1, -1}},
    {3, 1818, -1, false, false, {3909, -1, -1, -1}},
    {3, 1349, -1, false, false, {2415, -1, -1, -1}},
    {4, 177, -1, false, false, {3720, -1, -1, -1}},
    {4, 936, -1, false, false, {3611, -1, -1, -1}},
    {4, 1350, -1, false, false, {3610, -1, -1, -1}},
    {4, 1352, -1, false, false, {3609, -1, -1, -1}},
    {4, 2105, -1, false, false, {3607, -1, -1, -1}},
    {4, 2106, -1, false, false, {3608, -1, -1, -1}},
    {5, 177, -1, false, false, {3704, -1, -1, -1}},
    {5, 936, -1, false, false, {3705, -1, -1, -1}},
    {5, 1350, -1, false, false, {3703, -1, -1, -1}},
    {5, 1352, -1, false, false, {3702, -1, -1, -1}},
    {5, 2105, -1, false, false, {3700, -1, -1, -1}},
    {5, 2106, -1, false, false, {3701, -1, -1, -1}},
    {6, 83, -1, false, false, {2003, -1, -1, -1}},
    {6, 83, -1, false, false, {2530, -1, -1, -1}},
    {6, 150, -1, false, false, {2006, 2546, -1, -1}},
    {6, 173, -1, false, false, {2549, -1, -1, -1}},
    {6, 174, -1, false, false, {2333, -1, -1, -1}},
    {6, 174, -1, false, false, {2531, -1, -1, -1}},
    {6, 176, -1, false, false, {2466, -1, -1, -1}},
    {6, 176, -1, false, false, {2535, -1, -1, -1}},
    {6, 177, -1, false, false, {2565, -1, -1, -1}},
    {6, 178, -1, false, false, {2537, -1, -1, -1}},
    {6, 179, -1, false, false, {2529, -1, -1, -1}},
    {6, 723, -1, false, false, {2533, -1, -1, -1}},
    {6, 724, -1, false, false, {2534, -1, -1, -1}},
    {6, 880, -1, false, false, {2536, -1, -1, -1}},
    {6, 881, -1, false, false, {2004, -1, -1, -1}},
    {6, 881, -1, false, false, {2532, -1, -1, -1}},
    {6, 1352, -1, false, false, {2332, -1, -1, -1}},
    {7, 83, -1, false, false, {1789, -1, -1, -1}},
    {7, 174, -1, false, false, {1790, -1, -1, -1}},
    {7, 175, -1, false, false, {1791, -1, -1, -1}},
    {7, 176, -1, false, false, {1792, -1, -1, -1}},
    {7, 177, -1, false, false, {1793, -1, -1, -1}},
    {7, 178, -1, false, false, {1795, -1, -1, -1}},
    {7, 179, -1, false, false, {1788, -1, -1, -1}},
    {7, 880, -1, true, false, {1794, -1, -1, -1}},
    {7, 1351, -1, false, false, {3895, -1, -1, -1}},
    {8, 175, -1, false, false, {2361, -1, -1, -1}},
    {8, 176, -1, false, false, {2365, -1, -1, -1}},
    {8, 177, -1, false, false, {2056, -1, -1, -1}},
    {8, 177, -1, false, false, {2367, -1, -1, -1}},
    {8, 178, -1, false, false, {3230, -1, -1, -1}},
    {8, 723, -1, false, false, {3243, -1, -1, -1}},
    {8, 741, -1, false, false, {2364, -1, -1, -1}},
    {8, 880, -1, false, false, {2368, -1, -1, -1}},
    {8, 881, -1, false, false, {2359, -1, -1, -1}},
    {8, 882, 882, false, false, {2433, 2435, 2436, -1}},
    {8, 936, -1, false, false, {2369, -1, -1, -1}},
    {8, 1348, -1, false, false, {2360, -1, -1, -1}},
    {8, 1349, -1, false, false, {2363, -1, -1, -1}},
    {8, 1352, -1, false, false, {2362, -1, -1, -1}},
    {8, 1352, -1, false, false, {3193, -1, -1, -1}},
    {8, 1368, -1, false, false, {2366, -1, -1, -1}},
    {8, 1818, -1, false, false, {3164, -1, -1, -1}},
    {9, 83, -1, false, false, {1817, -1, -1, -1}},
    {9, 150, -1, false, false, {2869, 2870, -1, -1}},
    {9, 174, -1, false, false, {1830, -1, -1, -1}},
    {9, 175, -1, false, false, {1818, -1, -1, -1}},
    {9, 176, -1, false, false, {1819, -1, -1, -1}},
    {9, 177, -1, false, false, {1831, -1, -1, -1}},
    {9, 178, -1, false, false, {1820, -1, -1, -1}},
    {9, 179, -1, false, false, {1816, -1, -1, -1}},
    {9, 723, -1, false, false, {2872, -1, -1, -1}},
    {9, 724, -1, false, false, {2871, -1, -1, -1}},
    {9, 880, -1, false, false, {2882, -1, -1, -1}},
    {9, 881, -1, false, false, {2881, -1, -1, -1}},
    {9, 882, 882, false, false, {1773, 1775, 1827, 1837}},
    {10, 83, -1, false, false, {315, -1, -1, -1}},
    {10, 150, -1, false, false, {2855, 2856, -1, -1}},
    {10, 174, -1, false, false, {316, -1, -1, -1}},
    {10, 175, -1, false, false, {340, -1, -1, -1}},
    {10, 176, -1, false, false, {317, -1, -1, -1}},
    {10, 177, -1, false, false, {337, -1, -1, -1}},
    {10, 178, -1, false, false, {318, -1, -1, -1}},
    {10, 179, -1, false, false, {314, -1, -1, -1}},
    {10, 723, -1, false, false, {2858, -1, -1, -1}},
    {10, 724, -1, false, false, {2857, -1, -1, -1}},
    {10, 880, -1, false, false, {2854, -1, -1, -1}},
    {10, 881, -1, false, false, {2853, -1, -1, -1}},
    {11, 177, -1, false, false, {1738, -1, -1, -1}},
    {11, 178, -1, false, false, {1739, -1, -1, -1}},
    {11, 179, -1, false, false, {1737, -1, -1, -1}},
    {11, 1055, -1, false, false, {1736, -1, -1, -1}},
    {12, 83, -1, false, false, {1246, -1, -1, -1}},
    {12, 174, -1, false, false, {1247, -1, -1, -1}},
    {12, 175, -1, false, false, {1248, -1, -1, -1}},
    {12, 176, -1, false, false, {1249, -1, -1, -1}},
    {12, 177, -1, false, false, {1250, -1, -1, -1}},
    {12, 177, -1, false, false, {1340, -1, -1, -1}},
    {12, 178, -1, false, false, {1251, -1, -1, -1}},
    {12, 179, -1, false, false, {1245, -1, -1, -1}},
    {12, 741, -1, false, false, {2339, -1, -1, -1}},
    {12, 880, -1, false, false, {2341, -1, -1, -1}},
    {12, 936, -1, false, false, {3362, -1, -1, -1}},
    {12, 940, -1, false, false, {3994, -1, -1, -1}},
    {12, 1348, -1, false, false, {2338, -1, -1, -1}},
    {12, 1349, -1, false, false, {2340, -1, -1, -1}},
    {13, 83, -1, false, false, {1412, -1, -1, -1}},
    {13, 150, -1, false, false, {1416, 1417, -1, -1}},
    {13, 173, -1, false, false, {1418, -1, -1, -1}},
    {13, 177, -1, false, false, {1420, -1, -1, -1}},
    {13, 178, -1, false, false, {1422, -1, -1, -1}},
    {13, 180, -1, false, false, {3857, -1, -1, -1}},
    {13, 723, -1, false, false, {1480, -1, -1, -1}},
    {13, 724, -1, false, false, {1477, -1, -1, -1}},
    {13, 880, -1, false, false, {1481, -1, -1, -1}},
    {13, 881, -1, false, false, {1415, -1, -1, -1}},
    {13, 882, -1, false, false, {1419, -1, -1, -1}},
    {13, 910, -1, false, false, {1414, -1, -1, -1}},
    {13, 2293, -1, false, false, {1413, -1, -1, -1}},
    {14, 2292, -1, false, false, {1094, -1, -1, -1}},
    {14, 2292, 177, false, false, {1097, -1, -1, -1}},
    {14, 2292, 177, false, false, {1107, -1, -1, -1}},
    {14, 2292, 720, false, false, {538, -1, -1, -1}},
    {14, 2292, 720, false, false, {1096, -1, -1, -1}},
    {14, 2292, 721, false, false, {537, -1, -1, -1}},
    {14, 2292, 721, false, false, {1095, -1, -1, -1}},
    {14, 2292, 722, false, false, {1093, -1, -1, -1}},
    {14, 2292, 722, false, false, {1099, -1, -1, -1}},
    {14, 2292, 724, false, false, {1098, -1, -1, -1}},
    {14, 2292, 724, false, false, {1100, -1, -1, -1}},
};
// The leading number ties a row to the rows of kDropSprites with the same number; groups 1 to 14
// each have one object row here. The numbering belongs to this table alone: object 866 is group 13
// here but 11 in kThrowObjects, and 859 and 185 are 9 and 10 here but 10 and 9 there, so a group
// number must not be carried from one table to the other. Only object 1048 has two different
// unarmed sprites, 2022 and 2553; the other rows repeat one sprite so that unarmed_sprite needs no
// special case.
constexpr ObjectEntry kDropObjects[] = {
    {1, 35, 12, 12, false},       {2, 1199, 2059, 2059, false}, {3, 1225, 2394, 2394, false},
    {4, 2104, 3606, 3606, false}, {5, 2157, 3699, 3699, false}, {6, 1048, 2022, 2553, false},
    {7, 1067, 1786, 1786, false}, {8, 1347, 2358, 2358, false}, {9, 859, 462, 462, false},
    {10, 185, 326, 326, false},   {11, 1052, 468, 468, false},  {12, 763, 1243, 1243, false},
    {13, 866, 1401, 1401, false}, {14, 324, 533, 533, false},
};
// This table is not a copy of kDropSprites, so a change to one has to be weighed for the other.
// Sprite 535, for example, has a row in the drop table and none here. Three rows have -1 as their
// second number and true as their fifth value: rows 0, 172 and 205, in groups 1, 7 and 10. They
// share sprites, which is why one sprite can lead to two rows: 1929 stands in rows 0 and 172, and
// 1392 and 1773 in rows 0 and 205.
constexpr SpriteEntry kThrowSprites[] = {
    {1, -1, -1, false, true, {1392, 1773, 1929, -1}},  {1, 83, -1, false, false, {9, -1, -1, -1}},
    {1, 83, -1, false, false, {13, -1, -1, -1}},       {1, 83, -1, false, false, {321, -1, -1, -1}},
    {1, 83, -1, false, false, {1238, -1, -1, -1}},     {1, 83, -1, false, false, {1402, -1, -1, -1}},
    {1, 83, -1, false, false, {1780, -1, -1, -1}},     {1, 83, -1, false, false, {1811, -1, -1, -1}},
    {1, 83, -1, false, false, {2014, -1, -1, -1}},     {1, 83, -1, false, false, {2396, -1, -1, -1}},
    {1, 83, -1, false, false, {2542, -1, -1, -1}},     {1, 144, -1, false, false, {11, -1, -1, -1}},
    {1, 144, -1, false, false, {16, -1, -1, -1}},      {1, 150, -1, false, false, {10, -1, -1, -1}},
    {1, 150, -1, false, false, {14, 15, -1, -1}},      {1, 150, -1, false, false, {1406, -1, -1, -1}},
    {1, 150, -1, false, false, {2398, -1, -1, -1}},    {1, 150, -1, false, false, {2545, -1, -1, -1}},
    {1, 150, -1, false, false, {2849, -1, -1, -1}},    {1, 150, -1, false, false, {2868, -1, -1, -1}},
    {1, 173, -1, false, false, {1407, -1, -1, -1}},    {1, 173, -1, false, false, {2400, -1, -1, -1}},
    {1, 173, -1, false, false, {2548, -1, -1, -1}},    {1, 174, -1, false, false, {322, -1, -1, -1}},
    {1, 174, -1, false, false, {1239, -1, -1, -1}},    {1, 174, -1, false, false, {1781, -1, -1, -1}},
    {1, 174, -1, false, false, {1833, -1, -1, -1}},    {1, 174, -1, false, false, {2329, -1, -1, -1}},
    {1, 174, -1, false, false, {2543, -1, -1, -1}},    {1, 175, -1, false, false, {323, -1, -1, -1}},
    {1, 175, -1, false, false, {1240, -1, -1, -1}},    {1, 175, -1, false, false, {1782, -1, -1, -1}},
    {1, 175, -1, false, false, {1812, -1, -1, -1}},    {1, 175, -1, false, false, {2349, -1, -1, -1}},
    {1, 176, -1, false, false, {324, -1, -1, -1}},     {1, 176, -1, false, false, {465, -1, -1, -1}},
    {1, 176, -1, false, false, {1241, -1, -1, -1}},    {1, 176, -1, false, false, {1783, -1, -1, -1}},
    {1, 176, -1, false, false, {2099, -1, -1, -1}},    {1, 176, -1, false, false, {2353, -1, -1, -1}},
    {1, 176, -1, false, false, {2551, -1, -1, -1}},    {1, 177, -1, false, false, {325, -1, -1, -1}},
    {1, 177, -1, false, false, {1242, -1, -1, -1}},    {1, 177, -1, false, false, {1409, -1, -1, -1}},
    {1, 177, -1, false, false, {1584, -1, -1, -1}},    {1, 177, -1, false, false, {1585, -1, -1, -1}},
    {1, 177, -1, false, false, {1784, -1, -1, -1}},    {1, 177, -1, false, false, {1832, -1, -1, -1}},
    {1, 177, -1, false, false, {2046, -1, -1, -1}},    {1, 177, -1, false, false, {2355, -1, -1, -1}},
    {1, 177, -1, false, false, {2402, -1, -1, -1}},    {1, 177, -1, false, false, {2552, -1, -1, -1}},
    {1, 177, -1, false, false, {3698, -1, -1, -1}},    {1, 177, -1, false, false, {3719, -1, -1, -1}},
    {1, 178, -1, false, false, {327, -1, -1, -1}},     {1, 178, -1, false, false, {1244, -1, -1, -1}},
    {1, 178, -1, false, false, {1410, -1, -1, -1}},    {1, 178, -1, false, false, {1787, -1, -1, -1}},
    {1, 178, -1, false, false, {1815, -1, -1, -1}},    {1, 178, -1, false, false, {2405, -1, -1, -1}},
    {1, 178, -1, false, false, {2540, -1, -1, -1}},    {1, 178, -1, false, false, {3229, -1, -1, -1}},
    {1, 179, -1, false, false, {320, -1, -1, -1}},     {1, 179, -1, false, false, {1237, -1, -1, -1}},
    {1, 179, -1, false, false, {1583, -1, -1, -1}},    {1, 179, -1, false, false, {1586, -1, -1, -1}},
    {1, 179, -1, false, false, {1779, -1, -1, -1}},    {1, 179, -1, false, false, {1810, -1, -1, -1}},
    {1, 179, -1, false, false, {2541, -1, -1, -1}},    {1, 180, -1, false, false, {3856, -1, -1, -1}},
    {1, 723, -1, false, false, {1479, -1, -1, -1}},    {1, 723, -1, false, false, {2399, -1, -1, -1}},
    {1, 723, -1, false, false, {2547, -1, -1, -1}},    {1, 723, -1, false, false, {2848, -1, -1, -1}},
    {1, 723, -1, false, false, {2866, -1, -1, -1}},    {1, 723, -1, false, false, {3242, -1, -1, -1}},
    {1, 724, -1, false, false, {1478, -1, -1, -1}},    {1, 724, -1, false, false, {2401, -1, -1, -1}},
    {1, 724, -1, false, false, {2550, -1, -1, -1}},    {1, 724, -1, false, false, {2850, -1, -1, -1}},
    {1, 724, -1, false, false, {2867, -1, -1, -1}},    {1, 741, -1, false, false, {2335, -1, -1, -1}},
    {1, 741, -1, false, false, {2350, -1, -1, -1}},    {1, 880, -1, false, false, {1482, -1, -1, -1}},
    {1, 880, -1, false, false, {2337, -1, -1, -1}},    {1, 880, -1, false, false, {2356, -1, -1, -1}},
    {1, 880, -1, false, false, {2403, -1, -1, -1}},    {1, 880, -1, false, false, {2539, -1, -1, -1}},
    {1, 880, -1, false, false, {2852, -1, -1, -1}},    {1, 880, -1, false, false, {2883, -1, -1, -1}},
    {1, 880, -1, true, false, {1785, -1, -1, -1}},     {1, 881, -1, false, false, {1405, -1, -1, -1}},
    {1, 881, -1, false, false, {2015, -1, -1, -1}},    {1, 881, -1, false, false, {2347, -1, -1, -1}},
    {1, 881, -1, false, false, {2397, -1, -1, -1}},    {1, 881, -1, false, false, {2544, -1, -1, -1}},
    {1, 881, -1, false, false, {2851, -1, -1, -1}},    {1, 881, -1, false, false, {2865, -1, -1, -1}},
    {1, 882, -1, false, false, {1408, -1, -1, -1}},    {1, 910, -1, false, false, {1404, -1, -1, -1}},
    {1, 936, -1, false, false, {1575, -1, -1, -1}},    {1, 936, -1, false, false, {1578, -1, -1, -1}},
    {1, 936, -1, false, false, {2357, -1, -1, -1}},    {1, 936, -1, false, false, {3361, -1, -1, -1}},
    {1, 936, -1, false, false, {3605, -1, -1, -1}},    {1, 936, -1, false, false, {3693, -1, -1, -1}},
    {1, 940, -1, false, false, {1576, -1, -1, -1}},    {1, 940, -1, false, false, {1579, -1, -1, -1}},
    {1, 940, -1, false, false, {3995, -1, -1, -1}},    {1, 1348, -1, false, false, {2334, -1, -1, -1}},
    {1, 1348, -1, false, false, {2348, -1, -1, -1}},   {1, 1349, -1, false, false, {2336, -1, -1, -1}},
    {1, 1349, -1, false, false, {2352, -1, -1, -1}},   {1, 1350, -1, false, false, {3604, -1, -1, -1}},
    {1, 1350, -1, false, false, {3697, -1, -1, -1}},   {1, 1351, -1, false, false, {3894, -1, -1, -1}},
    {1, 1352, -1, false, false, {2330, -1, -1, -1}},   {1, 1352, -1, false, false, {2351, -1, -1, -1}},
    {1, 1352, -1, false, false, {3192, -1, -1, -1}},   {1, 1352, -1, false, false, {3603, -1, -1, -1}},
    {1, 1352, -1, false, false, {3696, -1, -1, -1}},   {1, 1368, -1, false, false, {2354, -1, -1, -1}},
    {1, 1818, -1, false, false, {3165, -1, -1, -1}},   {1, 1818, -1, false, false, {3908, -1, -1, -1}},
    {1, 2105, -1, false, false, {3601, -1, -1, -1}},   {1, 2105, -1, false, false, {3694, -1, -1, -1}},
    {1, 2106, -1, false, false, {3602, -1, -1, -1}},   {1, 2106, -1, false, false, {3695, -1, -1, -1}},
    {1, 2261, -1, false, false, {3923, -1, -1, -1}},   {1, 2293, -1, false, false, {1403, -1, -1, -1}},
    {1, 1349, -1, false, false, {2404, -1, -1, -1}},   {2, 177, -1, false, false, {2056, -1, -1, -1}},
    {3, 83, -1, false, false, {2406, -1, -1, -1}},     {3, 150, -1, false, false, {2408, 2409, -1, -1}},
    {3, 173, -1, false, false, {2411, -1, -1, -1}},    {3, 177, -1, false, false, {2413, -1, -1, -1}},
    {3, 178, -1, false, false, {2416, -1, -1, -1}},    {3, 723, -1, false, false, {2410, -1, -1, -1}},
    {3, 724, -1, false, false, {2412, -1, -1, -1}},    {3, 880, -1, false, false, {2414, -1, -1, -1}},
    {3, 881, -1, false, false, {2407, -1, -1, -1}},    {3, 1818, -1, false, false, {3909, -1, -1, -1}},
    {3, 1349, -1, false, false, {2415, -1, -1, -1}},   {4, 177, -1, false, false, {3720, -1, -1, -1}},
    {4, 936, -1, false, false, {3611, -1, -1, -1}},    {4, 1350, -1, false, false, {3610, -1, -1, -1}},
    {4, 1352, -1, false, false, {3609, -1, -1, -1}},   {4, 2105, -1, false, false, {3607, -1, -1, -1}},
    {4, 2106, -1, false, false, {3608, -1, -1, -1}},   {5, 177, -1, false, false, {3704, -1, -1, -1}},
    {5, 936, -1, false, false, {3705, -1, -1, -1}},    {5, 1350, -1, false, false, {3703, -1, -1, -1}},
    {5, 1352, -1, false, false, {3702, -1, -1, -1}},   {5, 2105, -1, false, false, {3700, -1, -1, -1}},
    {5, 2106, -1, false, false, {3701, -1, -1, -1}},   {6, 83, -1, false, false, {2003, -1, -1, -1}},
    {6, 83, -1, false, false, {2530, -1, -1, -1}},     {6, 150, -1, false, false, {2006, 2546, -1, -1}},
    {6, 173, -1, false, false, {2549, -1, -1, -1}},    {6, 174, -1, false, false, {2333, -1, -1, -1}},
    {6, 174, -1, false, false, {2531, -1, -1, -1}},    {6, 176, -1, false, false, {2466, -1, -1, -1}},
    {6, 176, -1, false, false, {2535, -1, -1, -1}},    {6, 177, -1, false, false, {2565, -1, -1, -1}},
    {6, 178, -1, false, false, {2537, -1, -1, -1}},    {6, 179, -1, false, false, {2529, -1, -1, -1}},
    {6, 723, -1, false, false, {2533, -1, -1, -1}},    {6, 724, -1, false, false, {2534, -1, -1, -1}},
    {6, 880, -1, false, false, {2536, -1, -1, -1}},    {6, 881, -1, false, false, {2004, -1, -1, -1}},
    {6, 881, -1, false, false, {2532, -1, -1, -1}},    {6, 1352, -1, false, false, {2332, -1, -1, -1}},
    {7, -1, -1, false, true, {1929, -1, -1, -1}},      {7, 83, -1, false, false, {1789, -1, -1, -1}},
    {7, 174, -1, false, false, {1790, -1, -1, -1}},    {7, 175, -1, false, false, {1791, -1, -1, -1}},
    {7, 176, -1, false, false, {1792, -1, -1, -1}},    {7, 177, -1, false, false, {1793, -1, -1, -1}},
    {7, 178, -1, false, false, {1795, -1, -1, -1}},    {7, 179, -1, false, false, {1788, -1, -1, -1}},
    {7, 880, -1, true, false, {1794, -1, -1, -1}},     {7, 1351, -1, false, false, {3895, -1, -1, -1}},
    {8, 175, -1, false, false, {2361, -1, -1, -1}},    {8, 176, -1, false, false, {2365, -1, -1, -1}},
    {8, 177, -1, false, false, {2056, -1, -1, -1}},    {8, 177, -1, false, false, {2367, -1, -1, -1}},
    {8, 178, -1, false, false, {3230, -1, -1, -1}},    {8, 723, -1, false, false, {3243, -1, -1, -1}},
    {8, 741, -1, false, false, {2364, -1, -1, -1}},    {8, 880, -1, false, false, {2368, -1, -1, -1}},
    {8, 881, -1, false, false, {2359, -1, -1, -1}},    {8, 936, -1, false, false, {2369, -1, -1, -1}},
    {8, 1348, -1, false, false, {2360, -1, -1, -1}},   {8, 1349, -1, false, false, {2363, -1, -1, -1}},
    {8, 1352, -1, false, false, {2362, -1, -1, -1}},   {8, 1352, -1, false, false, {3193, -1, -1, -1}},
    {8, 1368, -1, false, false, {2366, -1, -1, -1}},   {8, 1818, -1, false, false, {3164, -1, -1, -1}},
    {9, 83, -1, false, false, {315, -1, -1, -1}},      {9, 174, -1, false, false, {316, -1, -1, -1}},
    {9, 175, -1, false, false, {340, -1, -1, -1}},     {9, 176, -1, false, false, {317, -1, -1, -1}},
    {9, 177, -1, false, false, {337, -1, -1, -1}},     {9, 178, -1, false, false, {318, -1, -1, -1}},
    {9, 179, -1, false, false, {314, -1, -1, -1}},     {10, -1, -1, false, true, {1392, 1773, -1, -1}},
    {10, 83, -1, false, false, {1817, -1, -1, -1}},    {10, 174, -1, false, false, {1830, -1, -1, -1}},
    {10, 175, -1, false, false, {1818, -1, -1, -1}},   {10, 176, -1, false, false, {1819, -1, -1, -1}},
    {10, 177, -1, false, false, {1831, -1, -1, -1}},   {10, 178, -1, false, false, {1820, -1, -1, -1}},
    {10, 179, -1, false, false, {1816, -1, -1, -1}},   {11, 83, -1, false, false, {1412, -1, -1, -1}},
    {11, 150, -1, false, false, {1416, 1417, -1, -1}}, {11, 173, -1, false, false, {1418, -1, -1, -1}},
    {11, 177, -1, false, false, {1420, -1, -1, -1}},   {11, 178, -1, false, false, {1422, -1, -1, -1}},
    {11, 180, -1, false, false, {3857, -1, -1, -1}},   {11, 723, -1, false, false, {1480, -1, -1, -1}},
    {11, 724, -1, false, false, {1477, -1, -1, -1}},   {11, 880, -1, false, false, {1481, -1, -1, -1}},
    {11, 881, -1, false, false, {1415, -1, -1, -1}},   {11, 882, -1, false, false, {1419, -1, -1, -1}},
    {11, 910, -1, false, false, {1414, -1, -1, -1}},   {11, 2293, -1, false, false, {1413, -1, -1, -1}},
    {12, 83, -1, false, false, {1246, -1, -1, -1}},    {12, 174, -1, false, false, {1247, -1, -1, -1}},
    {12, 175, -1, false, false, {1248, -1, -1, -1}},   {12, 176, -1, false, false, {1249, -1, -1, -1}},
    {12, 177, -1, false, false, {1250, -1, -1, -1}},   {12, 177, -1, false, false, {1340, -1, -1, -1}},
    {12, 178, -1, false, false, {1251, -1, -1, -1}},   {12, 179, -1, false, false, {1245, -1, -1, -1}},
    {12, 741, -1, false, false, {2339, -1, -1, -1}},   {12, 880, -1, false, false, {2341, -1, -1, -1}},
    {12, 936, -1, false, false, {3362, -1, -1, -1}},   {12, 940, -1, false, false, {3994, -1, -1, -1}},
    {12, 1348, -1, false, false, {2338, -1, -1, -1}},  {12, 1349, -1, false, false, {2340, -1, -1, -1}},
};
// Twelve rows against the fourteen of kDropObjects: objects 1052 and 324 have no row here, so a
// lookup for them finds nothing. The unarmed sprites agree with the drop table for the twelve
// shared objects, and a change to one has to be made in both to keep that so. The last value is
// true for 1067 and 859 only, whose groups 7 and 10 each open with a row that has -1 as its second
// number; group 1 opens with such a row too, yet object 35 has false.
constexpr ObjectEntry kThrowObjects[] = {
    {1, 35, 12, 12, false},       {2, 1199, 2059, 2059, false}, {3, 1225, 2394, 2394, false},
    {4, 2104, 3606, 3606, false}, {5, 2157, 3699, 3699, false}, {6, 1048, 2022, 2553, false},
    {7, 1067, 1786, 1786, true},  {8, 1347, 2358, 2358, false}, {9, 185, 326, 326, false},
    {10, 859, 462, 462, true},    {11, 866, 1401, 1401, false}, {12, 763, 1243, 1243, false},
};

// Restore table: 117 entries over 125 sprites, the rows of one character together.
constexpr RestoreEntry kRestoreEntries[] = {
    {35, RestoreSprite::Given, 12, kRestoreNothing, {2271, -1}},
    {35, RestoreSprite::Given, 12, kRestoreNothing, {22, -1}},
    {35, RestoreSprite::Given, 12, kRestoreNothing, {3776, -1}},
    {35, RestoreSprite::Given, 12, kRestoreNothing, {3849, -1}},
    {35, RestoreSprite::Given, 11, kRestoreMoveAside, {20, -1}},
    {35, RestoreSprite::Given, 9, kRestoreNothing, {19, -1}},
    {35, RestoreSprite::Given, 1578, kRestoreNothing, {1581, -1}},
    {169, RestoreSprite::Given, 293, kRestoreNothing, {292, -1}},
    {169, RestoreSprite::Given, 293, kRestoreNothing, {1809, -1}},
    {169, RestoreSprite::Given, 293, kRestoreNothing, {2195, -1}},
    {169, RestoreSprite::Given, 293, kRestoreNothing, {350, -1}},
    {169, RestoreSprite::Given, 293, kRestoreNothing, {3826, -1}},
    {185, RestoreSprite::Given, 322, kRestoreNothing, {333, -1}},
    {185, RestoreSprite::Given, 323, kRestoreNothing, {336, -1}},
    {185, RestoreSprite::Given, 321, kRestoreNothing, {332, -1}},
    {185, RestoreSprite::Given, 324, kRestoreNothing, {335, -1}},
    {185, RestoreSprite::Given, 326, kRestoreNothing, {334, -1}},
    {185, RestoreSprite::Given, 326, kRestoreNothing, {347, -1}},
    {185, RestoreSprite::Given, 326, kRestoreNothing, {3825, -1}},
    {185, RestoreSprite::Given, 2851, kRestoreNothing, {2859, -1}},
    {859, RestoreSprite::Given, 1773, kRestoreCharges, {1836, -1}},
    {859, RestoreSprite::Given, 1833, kRestoreNothing, {1834, -1}},
    {859, RestoreSprite::Given, 1812, kRestoreNothing, {1824, -1}},
    {859, RestoreSprite::Given, 1811, kRestoreNothing, {1823, -1}},
    {859, RestoreSprite::Given, 465, kRestoreNothing, {1825, -1}},
    {859, RestoreSprite::Given, 2865, kRestoreNothing, {2873, -1}},
    {859, RestoreSprite::Given, 462, kRestoreKeptPair, {1826, -1}},
    {859, RestoreSprite::Given, 462, kRestoreNothing, {467, 3827}},
    {1051, RestoreSprite::Given, 1735, kRestoreNothing, {1748, -1}},
    {1051, RestoreSprite::Given, 1735, kRestoreNothing, {1749, -1}},
    {1051, RestoreSprite::Given, 1735, kRestoreNothing, {1765, -1}},
    {1051, RestoreSprite::Given, 1735, kRestoreNothing, {3829, -1}},
    {1051, RestoreSprite::Given, 1735, kRestoreBehind, {2895, 2189}},
    {763, RestoreSprite::Given, 1239, kRestoreNothing, {1444, -1}},
    {763, RestoreSprite::Given, 1240, kRestoreNothing, {1441, -1}},
    {763, RestoreSprite::Given, 2335, kRestoreNothing, {2342, -1}},
    {763, RestoreSprite::Given, 1238, kRestoreNothing, {1439, -1}},
    {763, RestoreSprite::Given, 1241, kRestoreNothing, {1440, -1}},
    {763, RestoreSprite::Given, 1244, kRestoreNothing, {1438, -1}},
    {763, RestoreSprite::Given, 1237, kRestoreNothing, {1437, -1}},
    {763, RestoreSprite::Given, 2334, kRestoreNothing, {2343, -1}},
    {763, RestoreSprite::Given, 2337, kRestoreNothing, {2344, -1}},
    {763, RestoreSprite::Given, 2336, kRestoreNothing, {2345, -1}},
    {763, RestoreSprite::Given, 3361, kRestoreNothing, {3363, -1}},
    {763, RestoreSprite::Given, 1243, kRestoreNothing, {3810, -1}},
    {763, RestoreSprite::EntrySprite, -1, kRestoreNothing, {1252, 1298}},
    {763, RestoreSprite::Keep, -1, kRestoreNothing, {1299, -1}},
    {324, RestoreSprite::EntrySprite, -1, kRestoreNothing, {1180, 1181}},
    {324, RestoreSprite::StoredSprite, -1, kRestoreNothing, {3852, 3853}},
    // The Space-key victim's stepped executions end with the sprite the
    // character had when it began.
    {1051, RestoreSprite::StoredSprite, -1, kRestoreNothing, {2210, -1}},
    {185, RestoreSprite::StoredSprite, -1, kRestoreNothing, {2211, -1}},
    {169, RestoreSprite::StoredSprite, -1, kRestoreNothing, {2212, -1}},
    {859, RestoreSprite::StoredSprite, -1, kRestoreNothing, {2213, -1}},
    {866, RestoreSprite::Keep, -1, kRestoreNothing, {1427, -1}},
    {866, RestoreSprite::Given, 1402, kRestoreNothing, {1469, -1}},
    {866, RestoreSprite::Given, 1403, kRestoreNothing, {1470, 1471}},
    {866, RestoreSprite::Given, 1405, kRestoreNothing, {1472, -1}},
    {866, RestoreSprite::Given, 1407, kRestoreNothing, {1473, -1}},
    {866, RestoreSprite::Keep, -1, kRestoreNothing, {1474, -1}},
    {866, RestoreSprite::Keep, -1, kRestoreNothing, {3828, -1}},
    {866, RestoreSprite::Keep, -1, kRestoreNothing, {4000, -1}},
    {866, RestoreSprite::Given, 3923, kRestoreNothing, {3929, -1}},
    {1067, RestoreSprite::Given, 1780, kRestoreControls, {1800, -1}},
    {1067, RestoreSprite::Given, 1781, kRestoreControls, {1803, 1801}},
    {1067, RestoreSprite::Given, 1782, kRestoreControls, {1802, -1}},
    {1067, RestoreSprite::Given, 1786, kRestoreControls, {1804, -1}},
    {1067, RestoreSprite::Given, 1786, kRestoreControls, {1805, -1}},
    {1067, RestoreSprite::Given, 1786, kRestoreControls, {3838, -1}},
    {1067, RestoreSprite::Given, 3894, kRestoreControls, {4074, -1}},
    {1048, RestoreSprite::Given, 2553, kRestoreCountPlusOne, {2559, -1}},
    {1048, RestoreSprite::Given, 2022, kRestoreCountSame, {2283, -1}},
    {1048, RestoreSprite::Given, 2542, kRestoreCountPlusOne, {2554, -1}},
    {1048, RestoreSprite::Given, 2544, kRestoreCountPlusOne, {2556, -1}},
    {1048, RestoreSprite::Given, 2014, kRestoreNothing, {2281, -1}},
    {1048, RestoreSprite::Given, 2014, kRestoreNothing, {3789, -1}},
    {1048, RestoreSprite::Given, 2015, kRestoreNothing, {2282, -1}},
    {1048, RestoreSprite::Given, 2015, kRestoreNothing, {3788, -1}},
    {1048, RestoreSprite::Given, 2548, kRestoreCountPlusOne, {2557, -1}},
    {1048, RestoreSprite::Given, 2022, kRestoreCountSame, {2098, -1}},
    {1048, RestoreSprite::Given, 2022, kRestoreCountSame, {3787, -1}},
    {1048, RestoreSprite::Given, 2543, kRestoreCountPlusOne, {2555, -1}},
    {1048, RestoreSprite::Given, 2551, kRestoreCountPlusOne, {2558, -1}},
    {1048, RestoreSprite::Given, 2099, kRestoreNothing, {2467, -1}},
    {1048, RestoreSprite::Given, 2099, kRestoreNothing, {3790, -1}},
    {1048, RestoreSprite::Given, 2022, kRestoreCountPlusOne | kRestoreFlungItem, {3279, -1}},
    {1048, RestoreSprite::Given, 2553, kRestoreCountPlusOne | kRestoreFlungItem, {3281, -1}},
    {1048, RestoreSprite::Keep, -1, kRestoreNothing, {2145, -1}},
    {1048, RestoreSprite::Given, 2553, kRestoreCountSame, {2566, 3839}},
    {1347, RestoreSprite::Given, 2350, kRestoreNothing, {2378, -1}},
    {1347, RestoreSprite::Given, 2347, kRestoreNothing, {2371, -1}},
    {1347, RestoreSprite::Given, 2353, kRestoreNothing, {2373, -1}},
    {1347, RestoreSprite::Given, 2354, kRestoreNothing, {2374, -1}},
    {1347, RestoreSprite::Given, 2349, kRestoreNothing, {2372, -1}},
    {1347, RestoreSprite::Given, 2357, kRestoreNothing, {2430, -1}},
    {1347, RestoreSprite::Given, 2358, kRestoreNothing, {2376, -1}},
    {1347, RestoreSprite::Given, 2358, kRestoreNothing, {2375, -1}},
    {1347, RestoreSprite::Given, 2358, kRestoreNothing, {2942, -1}},
    {1347, RestoreSprite::Given, 2358, kRestoreNothing, {2943, -1}},
    {1347, RestoreSprite::Given, 2358, kRestoreNothing, {2377, -1}},
    {1347, RestoreSprite::Given, 2358, kRestoreNothing, {3836, -1}},
    // The gore strike from the twin-gun poses: no row named it, so the
    // character was never made again and the player was gone.
    {1347, RestoreSprite::Given, 2436, kRestoreNothing, {2437, -1}},
    {1225, RestoreSprite::Given, 2400, kRestoreNothing, {2420, -1}},
    {1225, RestoreSprite::Given, 2396, kRestoreNothing, {2418, -1}},
    {1225, RestoreSprite::Given, 2397, kRestoreNothing, {2419, -1}},
    {1225, RestoreSprite::Given, 3908, kRestoreNothing, {3910, -1}},
    {1225, RestoreSprite::Given, 2394, kRestoreNothing, {2428, -1}},
    {1225, RestoreSprite::Given, 2394, kRestoreNothing, {2421, -1}},
    {1225, RestoreSprite::Given, 2394, kRestoreNothing, {3837, -1}},
    {2104, RestoreSprite::Given, 3601, kRestoreNothing, {3619, -1}},
    {2104, RestoreSprite::Given, 3605, kRestoreNothing, {3625, -1}},
    {2104, RestoreSprite::Given, 3604, kRestoreNothing, {3620, -1}},
    {2104, RestoreSprite::Given, 3606, kRestoreNothing, {3621, -1}},
    {2104, RestoreSprite::Given, 3606, kRestoreNothing, {3628, -1}},
    {2104, RestoreSprite::Given, 3606, kRestoreNothing, {3622, -1}},
    {2104, RestoreSprite::Given, 3606, kRestoreNothing, {3850, -1}},
    {2157, RestoreSprite::Given, 3694, kRestoreNothing, {3713, -1}},
    {2157, RestoreSprite::Given, 3693, kRestoreNothing, {3716, -1}},
    {2157, RestoreSprite::Given, 3697, kRestoreNothing, {3715, -1}},
    {2157, RestoreSprite::Given, 3699, kRestoreNothing, {3717, -1}},
    {2157, RestoreSprite::Given, 3699, kRestoreNothing, {3714, -1}},
    {2157, RestoreSprite::Given, 3699, kRestoreNothing, {3718, -1}},
    {2157, RestoreSprite::Given, 3699, kRestoreNothing, {3851, -1}},
};

// Overlay offsets: 27 groups over 63 sprites.
constexpr OverlayGroup kOverlayGroups[] = {
    {{3836, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     13,
     4,
     {{0, 1, 5, 0}, {2, 5, 5, 1}, {6, 10, 5, -1}, {11, 12, 5, 0}}},
    {{2350, 2357, 2349, 2353, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     8,
     4,
     {{0, 0, 0, 0}, {1, 3, 0, -1}, {4, 4, 0, 0}, {5, 7, 0, 1}}},
    {{2358, 2351, 2355, 2356, 2348, 2352, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     8,
     4,
     {{0, 0, 0, 0}, {1, 3, 0, 1}, {4, 4, 0, 0}, {5, 7, 0, -1}}},
    {{2368, 2363, 2362, 2360, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 3, 2, {{0, 0, 0, 0}, {1, 2, 0, -1}}},
    {{2367, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     13,
     3,
     {{0, 0, 0, -1}, {1, 3, 0, -2}, {4, 12, 0, -1}}},
    {{2369, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     9,
     4,
     {{0, 1, 0, 0}, {2, 3, 0, 1}, {4, 4, 0, 2}, {5, 8, 0, 0}}},
    {{2370, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     8,
     3,
     {{0, 1, 0, 0}, {2, 4, 1, -1}, {5, 7, 0, 0}}},
    {{2361, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 10, 1, {{0, 9, 0, 0}}},
    {{2365, 2364, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     10,
     3,
     {{0, 0, 0, 1}, {1, 4, 0, 0}, {5, 9, 0, 1}}},
    {{2376, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     23,
     6,
     {{0, 0, 6, -3}, {1, 2, 3, -3}, {3, 5, 2, -3}, {6, 6, 6, -3}, {7, 20, 7, -3}, {21, 22, 6, -3}}},
    {{2430, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     10,
     3,
     {{0, 0, -4, -1}, {1, 3, -4, 0}, {4, 9, -4, -1}}},
    {{1401, 3923, 3856, 3869, 1402, 1403, 1404, 1405, 1407, 1406, 1478, 1479, 1408, 1409, 1410, 1482},
     8,
     4,
     {{0, 0, 0, 0}, {1, 3, 0, -1}, {4, 4, 0, 0}, {5, 7, 0, 1}}},
    {{3929, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     14,
     3,
     {{0, 0, 3, 0}, {1, 11, 3, 2}, {12, 13, 3, 3}}},
    {{1469, 1472, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     8,
     3,
     {{0, 1, -3, 0}, {2, 4, -4, 0}, {5, 7, -3, 0}}},
    {{1473, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 8, 2, {{0, 3, 7, 1}, {4, 7, 7, 0}}},
    {{1427, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     11,
     7,
     {{0, 0, -5, -2},
      {1, 1, -8, -2},
      {2, 4, -14, -2},
      {5, 6, -16, -2},
      {7, 7, -15, -2},
      {8, 8, -14, -2},
      {9, 10, -8, -2}}},
    {{1474, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     12,
     5,
     {{0, 1, 3, 2}, {2, 2, 2, 2}, {3, 7, -4, 2}, {8, 9, 4, 2}, {10, 11, 3, 2}}},
    {{3828, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     13,
     5,
     {{0, 0, 2, -2}, {1, 2, 3, -2}, {3, 3, 2, -2}, {4, 10, -5, -2}, {11, 12, 2, -2}}},
    {{4000, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     13,
     5,
     {{0, 0, -8, -2}, {1, 2, -7, -2}, {3, 3, -8, -2}, {4, 10, -15, -2}, {11, 12, -8, -2}}},
    {{1470, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     21,
     5,
     {{0, 10, 3, 0}, {11, 14, 3, 1}, {15, 15, 3, 0}, {16, 19, 3, 1}, {20, 20, 3, 0}}},
    {{1471, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     12,
     5,
     {{0, 1, 3, 0}, {2, 5, 3, 1}, {6, 6, 3, 0}, {7, 10, 3, 1}, {11, 11, 3, 0}}},
    {{1412, 1414, 1415, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     9,
     4,
     {{0, 0, 0, 1}, {1, 1, 0, 0}, {2, 4, 0, -1}, {5, 8, 0, 1}}},
    {{1413, 1418, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     9,
     4,
     {{0, 0, 0, -1}, {1, 1, 0, 0}, {2, 7, 0, 1}, {8, 8, 0, -1}}},
    {{1416, 1417, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 4, 2, {{0, 0, 0, 0}, {1, 3, 0, -1}}},
    {{1420, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     15,
     5,
     {{0, 0, 0, 0}, {1, 3, 0, -1}, {4, 6, 0, 0}, {7, 12, 0, -1}, {13, 14, 0, 0}}},
    {{1421, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
     6,
     4,
     {{0, 0, 0, -1}, {1, 1, 0, 0}, {2, 4, 0, 1}, {5, 5, 0, 0}}},
    {{1477, 1419, 1480, 1422, 1481, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 2, 2, {{0, 0, 0, 0}, {1, 1, 0, -1}}},
};

// One past the highest sprite number the index arrays can hold. It has to stay above every sprite
// named in the tables; the highest now is 4074, in a restore row. A row naming 4096 or more would
// index past the array while the index is being built, which is not allowed in a constant
// expression, so the build stops instead of the row being lost. The lookups test against the same
// limit before they index, so raising it here is enough for both sides.
constexpr int32_t kTableSpriteLimit = 4096;

// The index cell of one sprite: up to two row numbers of a sprite table. Two slots are enough
// because no sprite stands in more than two rows of kDropSprites or of kThrowSprites. The slots
// fill in order, so a set second implies a set first, and first is the lower row number.
struct EntryPair {
    // -1 marks a free slot. Zero could not do so, because row 0 is a real row. 16 bits are needed
    // since the drop table has 279 rows, more than an 8-bit number can count.
    int16_t first = -1;
    // Set only for a sprite that two rows test. In the drop table sprite 2056 is one: it stands in
    // row 145 (group 2) and in row 197 (group 8), so its cell reads 145 and 197.
    int16_t second = -1;
};
using PairIndex = std::array<EntryPair, kTableSpriteLimit>;

// Sprite -> the entries (row numbers) that test it, in row order.
template <size_t N>
constexpr PairIndex index_sprite_entries(const SpriteEntry (&rows)[N])
{
    // The empty braces give every cell its member defaults, so all slots start at -1 and no
    // separate fill loop is needed here, unlike in the plain number arrays of the two builders
    // below.
    PairIndex index{};
    // Rows are visited from the top, and this is what puts the lower row number into first. Moving
    // a row within the table can therefore change the order in which a sprite's two matches are
    // handed out.
    for (size_t row = 0; row < N; ++row) {
        // A row names up to four sprites and each of them gets the same row number. Drop row 13
        // names 14 and 15, so the cells of both sprites have 13 as their first.
        for (int16_t sprite : rows[row].sprites) {
            // Unused places in a row hold -1. They have to be passed over before the cast below,
            // which would turn -1 into a huge index. Skipping rather than stopping means the
            // places need not be filled from the left.
            if (sprite < 0) continue;
            // Taken by reference because the next statement writes into the cell. It picks first
            // while that is still -1 and second otherwise, without testing whether second is
            // taken. A third row for the same sprite would therefore replace the second one
            // without any message, so before adding a row check that its sprites stand in at most
            // one other row of that table.
            EntryPair& at = index[static_cast<size_t>(sprite)];
            (at.first < 0 ? at.first : at.second) = static_cast<int16_t>(row);
        }
    }
    return index;
}

// Sprite to row number of the restore table, with a single number per sprite because one sprite
// leads to one way of restoring. N is deduced from the array, so the function has to be given the
// table itself and not a pointer to it; new rows are then picked up without a count to maintain.
template <size_t N>
constexpr std::array<int16_t, kTableSpriteLimit> index_restore(const RestoreEntry (&rows)[N])
{
    // The braces set the cells to 0, which is a valid row number here. They are still needed,
    // since a constant expression may not read values that were never set.
    std::array<int16_t, kTableSpriteLimit> index{};
    // Without this pass every sprite that has no row would appear to belong to row 0, the row of
    // sprite 2271, and restore_entry would return that row instead of nullptr.
    for (int16_t& at : index) at = -1;
    // A row has two sprite places, and -1 in the second means it is unused. Row 63 names 1803 and
    // 1801, so both cells receive 63. The write is unconditional: if a sprite were named by two
    // rows, the later row would win. At present no sprite is named twice, and new rows should keep
    // it that way, as the earlier row would become unreachable by sprite.
    for (size_t row = 0; row < N; ++row)
        for (int16_t sprite : rows[row].sprites)
            if (sprite >= 0) index[static_cast<size_t>(sprite)] = static_cast<int16_t>(row);
    return index;
}

// Sprite to group number of the overlay table, built in the same way as the restore index but with
// 8-bit cells. That is enough for group numbers up to 127; the table now has 27 groups, numbered 0
// to 26. With more than 128 groups the cast would wrap to a negative number and the lookup would
// take those sprites for ones without a group, so the cell type would have to grow first.
template <size_t N>
constexpr std::array<int8_t, kTableSpriteLimit> index_overlay(const OverlayGroup (&groups)[N])
{
    std::array<int8_t, kTableSpriteLimit> index{};
    // Group 0 is a real group, the one of sprite 3836, so the zeros from the braces have to be
    // replaced before the groups are entered.
    for (int8_t& at : index) at = -1;
    // Each sprite of a group is given the group's number. Sprites 1401 and 1482 are the first and
    // last of group 11, which uses all sixteen places, and both cells become 11. The other groups
    // pad their list with -1, which the test drops. A sprite listed in two groups would keep the
    // later one.
    for (size_t group = 0; group < N; ++group)
        for (int16_t sprite : groups[group].sprites)
            if (sprite >= 0) index[static_cast<size_t>(sprite)] = static_cast<int8_t>(group);
    return index;
}

// Being constexpr, the index is worked out by the compiler and stored as finished data. Nothing
// runs at start-up, so lookups are valid even from the initializers of other files' globals. It
// holds row numbers, not pointers, and is meaningful only together with kDropSprites. With 4096
// cells of two 16-bit numbers it takes 16 KiB.
constexpr PairIndex kDropIndex = index_sprite_entries(kDropSprites);
// Row numbers into kThrowSprites. The same sprite usually has a different number here than in
// kDropIndex, since this table begins with an additional row: sprite 9 is row 0 there and row 1
// here. Pairing an index with the other table would give wrong rows, not an error.
constexpr PairIndex kThrowIndex = index_sprite_entries(kThrowSprites);
// Holds the 122 row numbers of kRestoreEntries, 0 to 121, and -1 for sprites without a row. It
// follows the table by itself when rows are inserted or moved, because it is rebuilt from the rows
// on every compile.
constexpr std::array<int16_t, kTableSpriteLimit> kRestoreIndex = index_restore(kRestoreEntries);
// One byte per sprite, 4 KiB in all. Most cells are -1, as only the sprites listed in the overlay
// groups have a number.
constexpr std::array<int8_t, kTableSpriteLimit> kOverlayIndex = index_overlay(kOverlayGroups);

// The first row of the character after the one whose rows the scene-mode
// check follows.
constexpr int32_t first_row_after_scene_check()
{
    // The first loop finds where the rows of object 866 begin, the second where they end. Both
    // lack a bound on purpose of no run-time check being needed: the function is evaluated by the
    // compiler, where reading past the table is an error. The table must therefore contain rows of
    // 866 and at least one row of another object after them.
    int32_t row = 0;
    while (kRestoreEntries[row].object != 866) ++row;
    while (kRestoreEntries[row].object == 866) ++row;
    // With the present table the first loop stops at row 53 and the second at row 62, the first
    // row of object 1067. The rows of 866 have to stay in one block: the second loop ends at the
    // first other object, so a row of 866 placed further down would count as lying after the
    // check.
    return row;
}
// Row 62 at present. Computing it from the rows keeps the boundary right when rows are added above
// it, where a written number would have to be corrected by hand. Declaring it constexpr is what
// forces the search to be done by the compiler.
constexpr int32_t kRestoreSceneCheckRow = first_row_after_scene_check();

// The common lookup of the drop and throw tables: sprite to the rows that name it, in table order,
// without a scan. The index must have been built from the very rows that are passed, since it
// contributes only row numbers and the rows pointer carries no length to check them against. The
// result holds pointers into the table, not copies, and these stay valid for the whole run because
// the tables are static constants.
SpriteMatches matches_in(const PairIndex& index, const SpriteEntry* rows, int32_t sprite)
{
    SpriteMatches found;
    // Sprite numbers come from outside and can be negative or beyond the tables, so they are
    // tested before the cast and the array access. Such a sprite gives the same answer as one that
    // has no row: an empty result, not an error.
    if (sprite < 0 || sprite >= kTableSpriteLimit) return found;
    const EntryPair& at = index[static_cast<size_t>(sprite)];
    // The count serves as the write position and is raised after the pointer is stored, so entries
    // and count stay in step. For throw sprite 1773 the cell is 0 and 205: this line stores row 0
    // and makes the count 1.
    if (at.first >= 0) found.entries[found.count++] = &rows[at.first];
    // Stores the second row where there is one; for sprite 1773 that is row 205, and the count
    // becomes 2. A sprite without any row skips both lines and leaves the count as it was. Callers
    // should go by the count, which tells how many of the pointers were filled here.
    if (at.second >= 0) found.entries[found.count++] = &rows[at.second];
    return found;
}

// Finds the row of one object by walking the table from the top. With 14 rows at most, an index
// like those for the sprites would gain little. The entries come as a span so that one function
// serves both object tables.
const ObjectEntry* object_entry_in(std::span<const ObjectEntry> entries, int32_t object)
{
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would be dangling once the loop moved on. Should an object be listed twice, the upper row
    // would win.
    for (const ObjectEntry& entry : entries)
        if (entry.object == object) return &entry;
    // An object without a row is an ordinary outcome that the caller has to test for. Object 324
    // has a row in the drop table and ends here when it is looked up in the throw table.
    return nullptr;
}

}  // namespace

// A read-only view of the whole table in row order, for callers that need to walk it. It views the
// static array directly, so nothing is copied and the span can be kept. To look up a single
// sprite, drop_matches is the shorter way.
std::span<const SpriteEntry> drop_sprite_entries() { return kDropSprites; }
std::span<const ObjectEntry> drop_object_entries() { return kDropObjects; }
// Binds the drop index to the drop rows, so that a caller cannot mix up the tables. Sprite 2056
// returns two rows, first that of group 2 and then that of group 8; sprite 14 returns one; sprite
// 12, which object 35 has as its unarmed sprite, returns none.
SpriteMatches drop_matches(int32_t sprite) { return matches_in(kDropIndex, kDropSprites, sprite); }
// The object is compared for equality with the number in the row; no parent or child objects are
// considered here. The row returned can go straight to unarmed_sprite, after a test for nullptr.
const ObjectEntry* drop_object_entry(int32_t object) { return object_entry_in(kDropObjects, object); }

// Unlike the view of the drop rows, this one includes the three rows whose second number is -1.
// Code that walks both tables has to be ready for that value here.
std::span<const SpriteEntry> throw_sprite_entries() { return kThrowSprites; }
std::span<const ObjectEntry> throw_object_entries() { return kThrowObjects; }
// The throw counterpart of drop_matches, answered from its own index. The two can differ for one
// sprite: 1773 gives one row in the drop table, in group 9, but two here, in groups 1 and 10; 535
// gives one there and none here.
SpriteMatches throw_matches(int32_t sprite) { return matches_in(kThrowIndex, kThrowSprites, sprite); }
// Answers from the twelve throw objects only, so a row found through drop_object_entry does not
// imply one here. Take the row from the table that belongs to the action, since the group number
// and the last value can differ between them: for object 859 they are 9 and false there, 10 and
// true here.
const ObjectEntry* throw_object_entry(int32_t object) { return object_entry_in(kThrowObjects, object); }

// Picks which of the two unarmed sprites of an object row applies. The entry may come from either
// object table. It is taken by reference, so a lookup result has to be tested for nullptr before
// it is dereferenced for this call.
int32_t unarmed_sprite(const ObjectEntry& entry, double killCount)
{
    // The change comes at exactly 2. For object 1048, counts of 0 and 1 give sprite 2022, and 2 or
    // more give 2553. For the other objects both fields are equal and the count has no effect. The
    // count is a double and is compared as it stands, without rounding, so 1.5 would still select
    // the first sprite.
    return killCount < 2.0 ? entry.unarmed : entry.unarmedLater;
}

// The view runs in table order, which carries meaning: rows 0 to 61 lie before the scene check and
// the rest after it. As the span refers to the table itself, its elements can be passed to
// restore_entry_before_scene_check, provided they are taken by reference and not copied.
std::span<const RestoreEntry> restore_entries() { return kRestoreEntries; }

// Finds the restore row for a sprite in one step through kRestoreIndex. The result is nullptr when
// the sprite has no row, so the caller must test it. Only the sprite is looked at; the object that
// the row names is not compared with anything here and is left to the caller to use.
const RestoreEntry* restore_entry(int32_t sprite)
{
    // Guards the array access below; a negative sprite or one of 4096 and above is treated like a
    // sprite without a row.
    if (sprite < 0 || sprite >= kTableSpriteLimit) return nullptr;
    const int16_t row = kRestoreIndex[static_cast<size_t>(sprite)];
    // The test is for a negative number and not for zero, since row 0 is valid: sprite 2271 yields
    // a pointer to the first row. Sprites 1803 and 1801 both yield row 63, the same address, so
    // the row alone does not tell which of its sprites was asked for.
    return row < 0 ? nullptr : &kRestoreEntries[row];
}

// Tells on which side of the scene check a row lies, from its place in the table alone. The
// argument has to be an element of kRestoreEntries, as restore_entry and restore_entries provide.
// A copy has an unrelated address, and the comparison would then mean nothing.
bool restore_entry_before_scene_check(const RestoreEntry& entry)
{
    // Row 62 itself is excluded. The row of sprite 3929 is number 61, the last one of object 866,
    // and gives true; the row of sprite 1800 is number 62 and gives false. Since the position
    // decides, inserting a row above or below the block of 866 also chooses which answer it gets.
    return &entry < &kRestoreEntries[kRestoreSceneCheckRow];
}

// A fixed list, kept apart from the restore table: it needs no row and no range test, and any
// number outside the list gives false. Five of the sprites also have restore rows, all of object
// 1048, while 2144 has none, so a true result does not mean that restore_entry will find
// something.
bool restore_awards_nothing(int32_t sprite)
{
    // The match is by exact sprite, not by what the sprite restores to. Sprites 2098 and 3787 both
    // lead back to sprite 2022 with the same flag, yet only 2098 is listed. A new sprite of this
    // kind has to be added here by hand, as nothing is derived from the table.
    return sprite == 2098 || sprite == 2467 || sprite == 2281 || sprite == 2282 || sprite == 2145 || sprite == 2144;
}

// In each group the second number is the frame count and the third the number of ranges in use.
// The ranges run from 0 without gaps or overlaps up to the frame count less one: the group of
// sprite 3836 has 13 and 4, with ranges 0 to 1, 2 to 5, 6 to 10 and 11 to 12. Nothing here checks
// this, so an edit to a group has to keep the numbers in agreement.
std::span<const OverlayGroup> overlay_groups() { return kOverlayGroups; }

// Finds the group whose offsets apply to a sprite. It stops at the group: choosing the range for
// the current frame is left to the caller. Sprites listed together share one group and so one
// address; 2350 and 2353, for example, both give group 1.
const OverlayGroup* overlay_group(int32_t sprite)
{
    // The same bound as in the other lookups, needed because the array is indexed without a check
    // of its own.
    if (sprite < 0 || sprite >= kTableSpriteLimit) return nullptr;
    const int8_t group = kOverlayIndex[static_cast<size_t>(sprite)];
    // Zero must pass as found, because group 0 belongs to sprite 3836. A nullptr says only that no
    // group lists the sprite, which is different from a group with zero offsets: sprite 2361 has a
    // group whose single range, frames 0 to 9, holds 0 and 0.
    return group < 0 ? nullptr : &kOverlayGroups[group];
}

}  // namespace qwv2::weapons
