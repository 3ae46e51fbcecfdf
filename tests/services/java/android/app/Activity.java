package android.app;

import android.content.Context;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

// Stand-in for the host activity: its UI thread is one named thread that runs posted work in
// order.
public class Activity extends Context {
    private final Context application = new Context("applicationContext");
    private final ExecutorService ui = Executors.newSingleThreadExecutor(r -> {
        Thread thread = new Thread(r, "ui");
        thread.setDaemon(true);
        return thread;
    });

    public Activity() {
        super("activity");
    }

    public Context getApplicationContext() {
        return application;
    }

    public void runOnUiThread(Runnable action) {
        ui.execute(action);
    }

    // For the probe: waits until everything posted so far has run.
    public void awaitUiIdle() throws Exception {
        ui.submit(() -> { }).get(10, TimeUnit.SECONDS);
    }
}
