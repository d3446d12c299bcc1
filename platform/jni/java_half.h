// Controls of the desktop stand-in for the advertising bridge's Java half
// (com.sdk.brixlane.StandInControl): the answers of the queries, injected failures, the calls
// recorded so far and the rewarded-video callbacks. Without a Java VM (or without the stand-in
// on the class path) every function does nothing and reports false or an empty result.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::java_half {

// The queries of com/sdk/brixlane/BrixlaneMorvent.
enum class Query { icon_loaded, alert_loaded, banner_height };

// The Java method that answers the query ("isIconLoaded", "isAlertLoaded", "bannerHeight").
const char* query_method(Query query);

// Sets the string the query returns; nullopt makes it return null. Defaults: "NO", "NO", "0".
bool set_answer(Query query, std::optional<std::string> answer);

// Makes the next call of the named BrixlaneMorvent method throw a RuntimeException (after the
// call is recorded). False for a name that is not one of its methods.
bool throw_on_next(const std::string& method);

struct JavaCall {
  std::string method;
  std::vector<std::string> args;  // as decimal text
  friend bool operator==(const JavaCall&, const JavaCall&) = default;
};

// The calls made to BrixlaneMorvent since the last drain, oldest first; forgets them.
std::vector<JavaCall> drain_calls();

// Hands every later call to `sink` at the moment Java records it, instead of keeping it for
// drain_calls. An empty sink stops the forwarding. False without a VM.
bool forward_calls(std::function<void(const JavaCall&)> sink);

// Restores the default answers, forgets recorded calls and cancels injected failures.
bool reset();

enum class RewardEvent { loaded, failed_to_load, earned };

// Has Java call the matching native callback of com/sdk/brixlane/BrixlaneRewardedAdmob, as the
// advert network would. False if the call did not complete (e.g. the native is not bound).
bool report_reward(RewardEvent event);

}  // namespace platform::java_half
