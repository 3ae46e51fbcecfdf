package org.orrery.probe;

import com.quorapps.skiff.video.QuorVideo;
import com.quorapps.skiff.video.QuorVideoError;
import com.quorapps.skiff.video.QuorVideoListener;
import com.quorapps.skiff.video.QuorVideoResult;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import org.orrery.engine.OrreryPlayer;

// What the native tests read and drive: the calls the SDK saw (with their threads), the
// videos it made (held weakly, to see which are still referenced), failures on request, and
// events raised from an SDK thread of its own.
public final class SdkProbe {
    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<QuorVideo>> videos = new ArrayList<>();
    private static final List<WeakReference<Object>> listeners = new ArrayList<>();
    private static volatile QuorVideo last;
    private static String failing = "";

    public static synchronized void record(String call) {
        calls.add(call + "@" + Thread.currentThread().getName());
    }

    public static synchronized void heard(QuorVideoListener listener) {
        listeners.add(new WeakReference<>(listener));
    }

    public static synchronized void made(QuorVideo video) {
        videos.add(new WeakReference<>(video));
        last = video;
    }

    public static String takeCalls() throws Exception {
        awaitUi();
        synchronized (SdkProbe.class) {
            String joined = String.join(";", calls);
            calls.clear();
            return joined;
        }
    }

    public static synchronized void failNext(String method) {
        failing = method;
    }

    public static synchronized void throwIfAsked(String method) {
        if (!failing.equals(method)) return;
        failing = "";
        throw new IllegalStateException("stand-in " + method + " failed");
    }

    public static void awaitUi() throws Exception {
        OrreryPlayer.currentActivity.awaitUiIdle();
    }

    public static void setPlayable(boolean playable) throws Exception {
        awaitUi();
        last.setPlayable(playable);
    }

    // Forgets the last video, so only the bridge can still hold it.
    public static synchronized void forgetLast() {
        last = null;
    }

    // Videos and listeners still reachable after collecting garbage until nothing changes.
    public static int liveAfterGc() throws Exception {
        awaitUi();
        forgetLast();
        int live = Integer.MAX_VALUE;
        for (int round = 0; round < 20; ++round) {
            System.gc();
            Thread.sleep(20);
            int now = count();
            if (now == 0) return 0;
            live = now;
        }
        return live;
    }

    private static synchronized int count() {
        int live = 0;
        for (WeakReference<QuorVideo> video : videos) live += video.get() != null ? 1 : 0;
        for (WeakReference<Object> listener : listeners) live += listener.get() != null ? 1 : 0;
        return live;
    }

    // The ranking page grants reward `type`, from an SDK thread of its own.
    public static void grantRankReward(int type) throws Exception {
        awaitUi();
        final com.ladderkit.game.rank.RewardCallback callback = com.ladderkit.game.rank.Rank.callback;
        Thread sdk = new Thread(() -> callback.receiveReward(type), "sdk");
        sdk.start();
        sdk.join();
    }

    // Raises `rounds` rounds of every event from one SDK thread and waits for it to finish.
    public static void raiseEvents(int rounds) throws Exception {
        awaitUi();
        final QuorVideoListener listener = last.listener();
        Thread sdk = new Thread(() -> {
            for (int i = 0; i < rounds; ++i) {
                listener.onStart();
                listener.onPlayable();
                listener.onClick();
                listener.onCompleted();
                listener.onEnd(new QuorVideoResult(i % 2 == 0, i % 3 == 0));
                listener.onError(new QuorVideoError(i));
                listener.onShowFail(new QuorVideoError(-i));
                listener.onClose();
            }
        }, "sdk");
        sdk.start();
        sdk.join();
    }
}
