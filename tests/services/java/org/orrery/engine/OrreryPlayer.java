package org.orrery.engine;

import android.app.Activity;

// Stand-in for the engine's player class, which names the running activity.
public class OrreryPlayer {
    public static Activity currentActivity = new Activity();
}
