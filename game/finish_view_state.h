#pragma once
// Port: whether the main camera is playing a completed body's finish-level sequence, during
// which its orbit control drifts by itself. The main camera implements it; the planet list
// waits for the sequence to end before it unlocks the next body. Without a camera, never.
class FinishViewState {
public:
    virtual ~FinishViewState() = default;
    virtual bool IsAutoRotating() const { return false; }
};
