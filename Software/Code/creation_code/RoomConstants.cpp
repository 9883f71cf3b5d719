// The rooms that the compiled game code names, and their binder.
#include <span>

#include "Software/Code/app/ResourceConstants.h"

namespace {

constexpr IndexRange kRooms[] = {
    {0, 3},     {5, 5},     {7, 9},     {11, 16},   {19, 20},   {47, 47},   {49, 58},   {60, 60},   {62, 63},
    {65, 76},   {78, 82},   {84, 102},  {106, 106}, {109, 112}, {114, 141}, {144, 147}, {149, 149}, {152, 153},
    {157, 180}, {182, 187}, {189, 191}, {193, 199}, {201, 201}, {203, 203}, {206, 207}, {209, 209}, {211, 218},
    {223, 261}, {264, 307}, {311, 380}, {382, 384}, {386, 386},
};

}  // namespace

std::span<const IndexRange> room_constant_ranges() { return kRooms; }

void bind_room_constants() { bind_resource_constants(ResourceKind::Room); }
