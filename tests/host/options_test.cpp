/*
 * Checks how a command line becomes a HostOptions, by calling host::parse_options directly without
 * running the host. Accepted lines are compared field by field, with the parser's error text
 * printed if it refuses them. Refused lines are kept in a table with their exact message, so a
 * changed wording in the parser has to be changed here too. Each case starts from a fresh
 * HostOptions and an empty error.
 */
#include "host/options.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(Options, DefaultsWithOnlyAScript) {
  host::HostOptions o;
  std::string error;
  ASSERT_TRUE(host::parse_options({"play.txt"}, o, error)) << error;
  EXPECT_EQ(o.script, "play.txt");
  EXPECT_FALSE(o.json);
  EXPECT_FALSE(o.help);
  EXPECT_FALSE(o.allow_bad_catalogue);
  EXPECT_TRUE(o.run.java);
  EXPECT_EQ(o.run.screen, (platform::Size{1080, 1920}));
  EXPECT_EQ(o.run.seed, 1u);
  EXPECT_EQ(o.run.banner_height, "0");
  EXPECT_EQ(o.run.icon_loaded, "NO");
  EXPECT_EQ(o.run.overlay_loaded, "NO");
}

TEST(Options, ReadsEveryOption) {
  host::HostOptions o;
  std::string error;
  // Each value here differs from its default, so an option that was read but not stored would
  // show.
  ASSERT_TRUE(host::parse_options({"--seed", "18446744073709551615", "--screen", "768x1024", "--banner-height", "150",
                                   "--trace", "--icon-loaded", "YES", "--overlay-loaded", "", "--no-java",
                                   "--allow-bad-catalogue", "-"},
                                  o, error))
      << error;
  // This is 2^64 - 1, the largest seed; one more is among the refused cases below.
  EXPECT_EQ(o.run.seed, 18446744073709551615u);
  EXPECT_EQ(o.run.screen, (platform::Size{768, 1024}));
  EXPECT_EQ(o.run.banner_height, "150");
  EXPECT_EQ(o.run.icon_loaded, "YES");
  // An empty value is kept as given and does not fall back to the default "NO".
  EXPECT_EQ(o.run.overlay_loaded, "");
  EXPECT_TRUE(o.json);
  EXPECT_FALSE(o.run.java);
  EXPECT_TRUE(o.allow_bad_catalogue);
  EXPECT_EQ(o.script, "-");
}

TEST(Options, HelpNeedsNoScript) {
  host::HostOptions o;
  std::string error;
  // Without --help the same lack of a script is refused with "no script given".
  ASSERT_TRUE(host::parse_options({"--help"}, o, error));
  EXPECT_TRUE(o.help);
}

TEST(Options, RefusesBadArguments) {
  const std::string screen = "--screen: expects WIDTHxHEIGHT in pixels, each from 1 to 16384 (e.g. 1080x1920), got ";
  const std::string seed = "--seed: expects a whole number from 0 to 18446744073709551615, got ";
  // An option that takes a value takes the next argument even if it starts with a dash, so "-1" is
  // reported as a bad seed and not as an unknown option. Control bytes are shown as text such as
  // \x1b, and a value of 100 bytes is cut to 80 with its length added.
  const std::pair<Args, std::string> cases[] = {
      {{}, "no script given"},
      {{"--trace"}, "no script given"},
      {{"a.txt", "b.txt"}, "more than one script given ('a.txt' and 'b.txt')"},
      {{"--bogus", "a.txt"}, "unknown option '--bogus'"},
      {{"-x", "a.txt"}, "unknown option '-x'"},
      {{"--bo\x1b[0mgus", "a.txt"}, "unknown option '--bo\\x1b[0mgus'"},
      {{"a.txt", "--seed"}, "--seed needs a value"},
      {{"a.txt", "--banner-height"}, "--banner-height needs a value"},
      {{"--screen", "0x0", "a.txt"}, screen + "'0x0'"},
      {{"--screen", "abc", "a.txt"}, screen + "'abc'"},
      {{"--screen", "1080", "a.txt"}, screen + "'1080'"},
      {{"--screen", "1080x", "a.txt"}, screen + "'1080x'"},
      {{"--screen", "-1080x1920", "a.txt"}, screen + "'-1080x1920'"},
      {{"--screen", "1080x1920x2", "a.txt"}, screen + "'1080x1920x2'"},
      {{"--screen", "20000x1920", "a.txt"}, screen + "'20000x1920'"},
      {{"--seed", "-1", "a.txt"}, seed + "'-1'"},
      {{"--seed", "1.5", "a.txt"}, seed + "'1.5'"},
      {{"--seed", "", "a.txt"}, seed + "''"},
      {{"--seed", std::string(100, '9'), "a.txt"}, seed + "'" + std::string(80, '9') + "...' (100 bytes)"},
      {{"--seed", "18446744073709551616", "a.txt"}, seed + "'18446744073709551616'"},
  };
  for (const auto& [args, message] : cases) {
    host::HostOptions o;
    std::string error;
    EXPECT_FALSE(host::parse_options(args, o, error)) << message;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
