#pragma once
// Port: the telescope's speed step (1, 2 or 3), which the satellites multiply their spin by.
// Without a telescope they turn at the plain speed.
class TelescopeStep {
public:
    virtual ~TelescopeStep() = default;
    virtual int SpeedMulti() const { return 1; }
};
