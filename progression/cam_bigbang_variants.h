#pragma once
// The opening's three older forms, kept for scenes that want them; no shipped scene places
// one. They run the same controller with their own settings (BigbangStyle): form 3 flies the
// camera in first and leaves out the burst, form 1 counts slowly with atoms on orbits and
// ends through a vortex (and marks the next launch as a first run), form 0 waits for the M
// key, takes no taps and grows its sphere with the count.
#include "progression/cam_bigbang_move.h"

class CamBigbangMove3 : public CamBigbangMove {
public:
    CamBigbangMove3() : CamBigbangMove(BigbangStyle::Variant3()) {}
};

class CamBigbangMove1 : public CamBigbangMove {
public:
    CamBigbangMove1() : CamBigbangMove(BigbangStyle::Variant1()) {}
};

class CamBigbangMove0 : public CamBigbangMove {
public:
    CamBigbangMove0() : CamBigbangMove(BigbangStyle::Variant0()) {}
};
