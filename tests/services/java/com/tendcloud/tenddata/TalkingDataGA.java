package com.tendcloud.tenddata;

import android.content.Context;
import java.util.Map;
import java.util.TreeMap;
import org.orrery.probe.SdkProbe;

// Stand-in for the analytics SDK's entry points: records each call, parameters in key order.
public class TalkingDataGA {
    public static void onStart(Context context, String appId, String channelId) {
        SdkProbe.throwIfAsked("onStart");
        SdkProbe.record("onStart(" + context + "," + appId + "," + channelId + ")");
    }

    public static void onEnd(Context context) {
        SdkProbe.record("onEnd(" + context + ")");
    }

    public static void onEvent(String eventId, Map<String, Object> parameters) {
        StringBuilder text = new StringBuilder();
        for (Map.Entry<String, Object> entry : new TreeMap<>(parameters).entrySet()) {
            Object value = entry.getValue();
            text.append(",").append(entry.getKey()).append("=").append(value)
                .append(value instanceof Integer ? ":int" : value instanceof String ? ":text" : ":other");
        }
        SdkProbe.record("onEvent(" + eventId + text + ")");
    }

    public static String getDeviceId(Context context) {
        SdkProbe.record("getDeviceId(" + context + ")");
        return "DEVICE-7";
    }
}
