package org.orrery.services;

import android.app.Activity;

// The phone bridges' hop onto the activity's UI thread: the native side keeps the work under
// a token, and gets the token back on that thread.
final class UiRelay {
    static void post(Activity activity, final long token) {
        activity.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                UiRelay.run(token);
            }
        });
    }

    private static native void run(long token);
}
