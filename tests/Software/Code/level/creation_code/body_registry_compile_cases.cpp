// Creation-code body tables the compiler must refuse, one per CASE, and one
// it must accept (CASE_GOOD), compiled by
// tests/Software/Code/base/registration_compile_check.cmake.
#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "Software/Code/level/creation_code/FirstBlockBodies.h"

namespace {

using namespace qwv2;

void on_event(gml::GMLInstance*, gml::GMLInstance*) {}

#if defined(CASE_GOOD)
constexpr creation_code::BodyFunctions kBodies = creation_code::index_bodies(creation_code::kFirstBlockBodies);
#elif defined(CASE_BODY_WITHOUT_FUNCTION)
// The block without its first body, the file's first.
constexpr creation_code::BodyFunctions kBodies =
    creation_code::index_bodies(std::span<const creation_code::BodyCode>(creation_code::kFirstBlockBodies).subspan(1));
static_assert(creation_code::EveryBodyHasAFunction<creation_code::first_body_without_function(kBodies)>::value);
#elif defined(CASE_BODY_TWICE)
constexpr creation_code::BodyFunctions kBodies =
    creation_code::index_bodies(creation_code::kFirstBlockBodies, creation_code::kFirstBlockBodies);
#elif defined(CASE_BODY_NOT_IN_THE_KEYS)
constexpr creation_code::BodyCode kBlock[] = {{catalogue::CreationCodeBody::icc_1_100000, on_event}};
#endif

}  // namespace
