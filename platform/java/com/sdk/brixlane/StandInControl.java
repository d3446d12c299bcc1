package com.sdk.brixlane;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * Controls of the desktop stand-in for BrixlaneMorvent: the answers of its queries, a failure
 * to inject into the next call of a method, and the log of the calls made so far.
 */
public final class StandInControl {
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> failNext = new HashSet<>();
    private static final List<String[]> calls = new ArrayList<>();
    private static final Set<String> bridgeMethods = new HashSet<>();
    private static boolean forwarding = false;

    static {
        for (Method m : BrixlaneMorvent.class.getDeclaredMethods()) {
            if (Modifier.isStatic(m.getModifiers()) && Modifier.isPublic(m.getModifiers())) {
                bridgeMethods.add(m.getName());
            }
        }
        setDefaultAnswers();
    }

    private StandInControl() {
    }

    private static void setDefaultAnswers() {
        answers.put("isIconLoaded", "NO");
        answers.put("isAlertLoaded", "NO");
        answers.put("bannerHeight", "0");
    }

    /**
     * Sets what a query (isIconLoaded, isAlertLoaded or bannerHeight) returns; null is allowed.
     */
    public static synchronized void setAnswer(String query, String answer) {
        if (!answers.containsKey(query)) {
            throw new IllegalArgumentException("not a query of BrixlaneMorvent: " + query);
        }
        answers.put(query, answer);
    }

    /**
     * Makes the next call of the named BrixlaneMorvent method throw a RuntimeException after
     * the call is recorded.
     */
    public static synchronized void throwOnNextCall(String method) {
        if (!bridgeMethods.contains(method)) {
            throw new IllegalArgumentException("not a method of BrixlaneMorvent: " + method);
        }
        failNext.add(method);
    }

    /**
     * Returns the calls recorded since the last drain, oldest first, and forgets them. Each
     * call is the method name followed by its arguments as decimal text.
     */
    public static synchronized String[][] drainCalls() {
        String[][] out = calls.toArray(new String[0][]);
        calls.clear();
        return out;
    }

    /** Restores the default answers, forgets the recorded calls and cancels pending failures. */
    public static synchronized void reset() {
        answers.clear();
        setDefaultAnswers();
        failNext.clear();
        calls.clear();
    }

    /**
     * While on, every call is handed at once to the native side (callMade) instead of being kept
     * for drainCalls, so that it lands among the native records in the order it happened.
     */
    public static synchronized void setForwarding(boolean on) {
        forwarding = on;
    }

    private static native void callMade(String[] call);

    public static void reportRewardLoaded() {
        BrixlaneRewardedAdmob.BrixlaneOnRewardADLoaded();
    }

    public static void reportRewardFailedToLoad() {
        BrixlaneRewardedAdmob.BrixlaneOnRewardAdFailedToLoad();
    }

    public static void reportUserEarnedReward() {
        BrixlaneRewardedAdmob.BrixlaneOnUserEarnedReward();
    }

    static synchronized void record(String method, int... args) {
        String[] call = new String[args.length + 1];
        call[0] = method;
        for (int i = 0; i < args.length; ++i) {
            call[i + 1] = Integer.toString(args[i]);
        }
        if (forwarding) {
            callMade(call);
        } else {
            calls.add(call);
        }
        if (failNext.remove(method)) {
            throw new RuntimeException("stand-in failure injected into " + method);
        }
    }

    static synchronized String answer(String query) {
        record(query);
        return answers.get(query);
    }
}
