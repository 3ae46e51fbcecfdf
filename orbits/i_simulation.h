#pragma once
// What every orbital component can be asked to do, in this slot order.

namespace CelestialMechanics {

class ISimulation {
public:
    virtual ~ISimulation() = default;
    virtual void StartSimulation() = 0;
    virtual void StopSimulation() = 0;
    virtual void ResetSimulation() = 0;
    virtual void UpdateSimulation() = 0;
};

}  // namespace CelestialMechanics
