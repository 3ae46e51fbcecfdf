package com.quorapps.skiff.video;

// Stand-in for what the SDK's onEnd brings.
public class QuorVideoResult {
    private final boolean successfulView;
    private final boolean callToActionClicked;

    public QuorVideoResult(boolean successfulView, boolean callToActionClicked) {
        this.successfulView = successfulView;
        this.callToActionClicked = callToActionClicked;
    }

    public boolean isSuccessfulView() {
        return successfulView;
    }

    public boolean isCallToActionClicked() {
        return callToActionClicked;
    }
}
