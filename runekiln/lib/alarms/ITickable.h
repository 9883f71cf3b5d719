// Something the tick manager ticks once per game step.
#pragma once

namespace gml {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace gml
