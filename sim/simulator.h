#pragma once
// `orrery simulate`: plays the real game headless (the same scenes and code as play) by one
// of the built-in strategies for a number of simulated hours, on an in-memory copy of the
// starting store, and writes the run's report. Every random draw comes from the seed and the
// device's clock moves with simulated time, so a seed plays the same run every time.
#include <string>

#include "sim/sim_options.h"

// The frame step for a tap rate: the production beat (0.2 s) cut into as many frames as taps
// need (a tap is a frame down and a frame up).
double SimulationFrameSeconds(double tapsPerSecond);

// 0 when the run and its report are done; else 1 (or 2 for options that mean nothing), with
// `error` saying why.
int RunSimulation(const SimOptions& options, std::string& error);
