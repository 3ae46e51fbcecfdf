package com.quorapps.skiff.video;

// Stand-in for what the SDK's onError and onShowFail bring.
public class QuorVideoError {
    private final int errorCode;

    public QuorVideoError(int errorCode) {
        this.errorCode = errorCode;
    }

    public int getErrorCode() {
        return errorCode;
    }
}
