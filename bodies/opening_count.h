#pragma once
// Port: the opening's atom count, which the star-forming cloud follows. The opening's
// controller on "MainContainer" implements it; without one the count stays 0.
class OpeningCount {
public:
    virtual ~OpeningCount() = default;
    // From 1 to 100 while the opening runs.
    virtual int AtomNum() const { return 0; }
};
