#include "Software/Code/base/ControlSettings.h"

gml::GMLValue* sensitivity_setting_load(gml::GMLValue* result)
{
    // The sensitivity file is read with the control bindings.
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* gamepad_setting_load(gml::GMLValue* result)
{
    // The controller setting is read with the control bindings.
    return gml::value_init_real(result, 0.0);
}
