package com.sdk.brixlane;

/**
 * The rewarded-video side of the advertising bridge. The native library implements these
 * callbacks; on the desktop StandInControl.reportReward* calls them as the advert network's
 * listener would.
 */
public final class BrixlaneRewardedAdmob {
    private BrixlaneRewardedAdmob() {
    }

    public static native void BrixlaneOnRewardADLoaded();

    public static native void BrixlaneOnRewardAdFailedToLoad();

    public static native void BrixlaneOnUserEarnedReward();
}
