package com.sdk.brixlane;

/**
 * Desktop stand-in for the advertising bridge's Java half. It shows nothing: each method
 * records its call with StandInControl, and the three queries answer from StandInControl's
 * settings. The class declares exactly the static methods the game calls through JNI.
 */
public final class BrixlaneMorvent {
    private BrixlaneMorvent() {
    }

    public static String isIconLoaded() {
        return StandInControl.answer("isIconLoaded");
    }

    public static void ShowAlertAD() {
        StandInControl.record("ShowAlertAD");
    }

    public static String isAlertLoaded() {
        return StandInControl.answer("isAlertLoaded");
    }

    public static void moreApps() {
        StandInControl.record("moreApps");
    }

    public static void RewardVideoAD() {
        StandInControl.record("RewardVideoAD");
    }

    public static void bannerAdTop() {
        StandInControl.record("bannerAdTop");
    }

    public static String bannerHeight() {
        return StandInControl.answer("bannerHeight");
    }

    public static void bannerAdBottom() {
        StandInControl.record("bannerAdBottom");
    }

    public static void hideBanner() {
        StandInControl.record("hideBanner");
    }

    public static void interstitialAd() {
        StandInControl.record("interstitialAd");
    }

    public static void showRectangleBanner(int position) {
        StandInControl.record("showRectangleBanner", position);
    }

    public static void rectangleBannerHide() {
        StandInControl.record("rectangleBannerHide");
    }

    public static void showIconAd(int left, int top, int width, int height) {
        StandInControl.record("showIconAd", left, top, width, height);
    }
}
