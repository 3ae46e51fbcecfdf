package org.orrery.services;

import android.app.Activity;
import com.quorapps.skiff.video.QuorVideoError;
import com.quorapps.skiff.video.QuorVideoListener;
import com.quorapps.skiff.video.QuorVideoResult;

// The game's listener on the video SDK, and its hop onto the activity's UI thread. Each event
// goes to the native bridge named by `handle`, on the thread the SDK called it on; the bridge
// only reads the values and queues the event for the game's main thread.
final class VideoAdRelay implements QuorVideoListener {
    private final long handle;

    VideoAdRelay(long handle) {
        this.handle = handle;
    }

    // Runs the bridge's call number `call` on the UI thread.
    void post(Activity activity, final int call) {
        activity.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                runOnUi(handle, call);
            }
        });
    }

    // Event numbers, as the native bridge reads them.
    static final int START = 0;
    static final int CLICK = 1;
    static final int CLOSE = 2;
    static final int COMPLETED = 3;
    static final int PLAYABLE = 4;
    static final int ERROR = 5;
    static final int SHOW_FAIL = 6;
    static final int END = 7;

    @Override public void onStart() { event(handle, START, null); }
    @Override public void onPlayable() { event(handle, PLAYABLE, null); }
    @Override public void onClick() { event(handle, CLICK, null); }
    @Override public void onClose() { event(handle, CLOSE, null); }
    @Override public void onCompleted() { event(handle, COMPLETED, null); }
    @Override public void onEnd(QuorVideoResult result) { event(handle, END, result); }
    @Override public void onError(QuorVideoError error) { event(handle, ERROR, error); }
    @Override public void onShowFail(QuorVideoError error) { event(handle, SHOW_FAIL, error); }

    private static native void event(long handle, int kind, Object detail);
    private static native void runOnUi(long handle, int call);
}
