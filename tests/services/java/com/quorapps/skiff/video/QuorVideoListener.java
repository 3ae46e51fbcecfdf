package com.quorapps.skiff.video;

// Stand-in for the SDK's listener interface, with its method names and signatures.
public interface QuorVideoListener {
    void onStart();
    void onPlayable();
    void onClick();
    void onClose();
    void onCompleted();
    void onEnd(QuorVideoResult result);
    void onError(QuorVideoError error);
    void onShowFail(QuorVideoError error);
}
