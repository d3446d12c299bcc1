// The advertising facade: the game's only way to the Java half of the advertising bridge.
// Every function calls one static method of com/sdk/brixlane/BrixlaneMorvent; a method that
// cannot be found, or one that throws, is skipped (a query then answers false or 0).
#pragma once

// Told about rewarded videos by the Java side. No class of the game implements it.
class BrixlaneRewardListener {
 public:
  virtual void onRewardADLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;

 protected:
  ~BrixlaneRewardListener() = default;
};

// The registered listener; null unless one is set. The facade does not own it.
extern BrixlaneRewardListener* brixlaneRewardListener;

class Brixlane {
 public:
  Brixlane() = delete;

  enum rectangleBannerPostion { rectangleBannerTop = 0, rectangleBannerCenter = 1, rectangleBannerBottom = 2 };

  static bool isIconADLoaded();
  static void ShowOverlayAD();
  static bool isOverlayADLoaded();
  static void showMoreApps();
  static void showRewardAds();
  static void showBannerAdsTop();
  // The top banner's height in device pixels; 0 while there is none.
  static int getBannerHeight();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();
  // Shows the icon advert over a design-space box centred on (x, y).
  static void showIconAd(float x, float y, float w, float h);
  static void hideIconAd();

  static void setBrixlaneRewardListener(BrixlaneRewardListener* listener);
  static void removeBrixlaneRewardListener();

  // Reads a reply the way a stream extraction of an int does: leading blanks, an optional sign,
  // digits up to the first other character; no number gives 0; out of range gives the limit.
  static int parse_height(const char* reply);
};
