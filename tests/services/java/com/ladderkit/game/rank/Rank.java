package com.ladderkit.game.rank;

import android.app.Activity;
import android.content.Context;
import org.orrery.probe.SdkProbe;

// Stand-in for the ranking SDK: keeps the last reward listener for the probe to call.
public class Rank {
    public static volatile RewardCallback callback;

    public static void addRewardCallback(RewardCallback listener) {
        callback = listener;
        SdkProbe.record("addRewardCallback(" + (listener == null ? "null" : listener.getClass().getName()) + ")");
    }
    public static void startRankActivity(Context context) { SdkProbe.record("startRankActivity(" + context + ")"); }
    public static void reportData(Context context, String userName, long score) {
        SdkProbe.record("reportData(" + context + "," + userName + "," + score + ")");
    }
    public static void reportEntryApp(Activity activity) { SdkProbe.record("reportEntryApp(" + activity + ")"); }
    public static int getRank(Context context) {
        SdkProbe.record("getRank(" + context + ")");
        return 12;
    }
}
