/*
 * Keeps the load request in one function-local static, starting as real 0.
 */
#include "runekiln/lib/state/LoadRequest.h"

namespace gml {

GMLValue& load_request_global()
{
    static GMLValue value{{.real = 0.0}, ValueTag::Real};
    return value;
}

}  // namespace gml
