// The asset catalogue: reading its lines, reporting bad ones, and what a missing name gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/catalogue.h"
#include "platform/harness.h"

using namespace platform;

namespace {

// An entry is its kind, a quoted name and then its numbers: width and height for a picture, a
// duration for a sound, a particle or an animation, and size followed by offset for a skeleton.
// Animations and slots name their skeleton first and then themselves. A look-up of an unlisted
// name gives an empty result, which compares unequal to the expected value, so the checks also
// fail when an entry was dropped.
TEST(CatalogueParse, ReadsEveryKindOfEntry) {
  struct Case {
    const char* what;
    const char* text;
    std::function<void(const Catalogue&)> check;
  } cases[] = {
      {"a picture", "picture \"test_a.png\" 120 80",
       [](const Catalogue& c) { EXPECT_EQ(c.picture("test_a.png"), (Size{120, 80})); }},
      {"a picture whose name has spaces and a fractional size", "picture \"test dir/a b.png\" 10.5 20",
       [](const Catalogue& c) { EXPECT_EQ(c.picture("test dir/a b.png"), (Size{10.5f, 20})); }},
      {"a sound", "sound \"test_s.mp3\" 2.25",
       [](const Catalogue& c) { EXPECT_EQ(c.sound("test_s.mp3"), 2.25); }},
      {"an endless particle", "particle \"test_p.plist\" -1",
       [](const Catalogue& c) { EXPECT_EQ(c.particle("test_p.plist"), -1.0); }},
      {"a font with spaces in its name", "font \"fonts/DK Frozen Memory.otf\"",
       [](const Catalogue& c) { EXPECT_TRUE(c.font("fonts/DK Frozen Memory.otf")); }},
      {"an atlas", "atlas \"test_k.atlas\"", [](const Catalogue& c) { EXPECT_TRUE(c.atlas("test_k.atlas")); }},
      {"a skeleton with its animations and a slot",
       "skeleton \"test_k.json\" 200 360 -100 0\n"
       "animation \"test_k.json\" \"walk cycle\" 1.5\n"
       "animation \"test_k.json\" \"idle\" 0.75\n"
       "slot \"test_k.json\" \"left eye\" 255 128 0 255\n",
       [](const Catalogue& c) {
         const SkeletonInfo* k = c.skeleton("test_k.json");
         // Stops before the null pointer would be used. It returns from this lambda alone, so the
         // loop still goes on to the next case.
         ASSERT_NE(k, nullptr);
         EXPECT_EQ(k->size, (Size{200, 360}));
         EXPECT_EQ(k->offset, (Vec2{-100, 0}));
         EXPECT_EQ(k->animations, (std::map<std::string, double>{{"walk cycle", 1.5}, {"idle", 0.75}}));
         EXPECT_EQ(k->slots, (std::map<std::string, std::vector<int>>{{"left eye", {255, 128, 0, 255}}}));
       }},
      {"comments and blank lines among entries",
       "# pictures\n\n   \n\t# an indented comment\npicture \"test_a.png\" 1 2\n#picture \"test_b.png\" 3 4\n",
       [](const Catalogue& c) {
         EXPECT_EQ(c.picture("test_a.png"), (Size{1, 2}));
         // An entry behind a comment sign must not be listed.
         EXPECT_FALSE(c.picture("test_b.png"));
       }},
      {"a comment with an unmatched quote mark", "# was \"test old.png, renamed\npicture \"test_a.png\" 1 2\n",
       [](const Catalogue& c) { EXPECT_EQ(c.picture("test_a.png"), (Size{1, 2})); }},
      {"tabs, extra spaces and Windows line ends",
       "picture\t\"test_a.png\"   1\t2\r\nsound  \"test_s.mp3\" 3\r\n",
       [](const Catalogue& c) {
         // The carriage return before the line feed counts as space; taken as part of the last
         // number, it would make both lines bad.
         EXPECT_EQ(c.picture("test_a.png"), (Size{1, 2}));
         EXPECT_EQ(c.sound("test_s.mp3"), 3.0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogue cat;
    // Compared with an empty list, not just tested for emptiness, so a failure prints the
    // messages.
    EXPECT_EQ(cat.parse(c.text), std::vector<std::string>{});
    c.check(cat);
  }
}

TEST(CatalogueParse, EachBadLineGivesOneErrorWithItsLineNumber) {
  const char* const size = "a size must be a number above 0 and within float range";
  const char* const duration = "a duration must not be negative";
  // This reason covers a line whose form does not fit: an unknown kind, a wrong number of fields,
  // wrong quoting, something that is not a finite decimal, or a slot colour above 255. The other
  // reasons here are for lines of the right form with a value or a name that cannot be taken. So
  // 1e400, too large for a double, is no entry, while a width of 1e39 is read as a number and then
  // refused as a size, because a float ends near 3.4e38.
  const char* const entry = "not a catalogue entry";
  const char* const unlisted = "names a skeleton not listed above it";
  struct Case {
    const char* what;
    const char* line;
    const char* reason;
  } cases[] = {
      {"unterminated quote", "picture \"test_x.png 10 10", "unterminated quote"},
      {"unquoted name", "picture test_x.png 10 10", "expected a kind and a quoted name"},
      {"quoted kind", "\"picture\" \"test_x.png\" 10 10", "expected a kind and a quoted name"},
      {"a kind alone", "picture", "expected a kind and a quoted name"},
      {"missing height", "picture \"test_x.png\" 10", entry},
      {"missing duration", "sound \"test_x.mp3\"", entry},
      {"a word for a number", "picture \"test_x.png\" ten 10", entry},
      {"a quoted number", "sound \"test_x.mp3\" \"2\"", entry},
      {"extra number", "picture \"test_x.png\" 10 10 10", entry},
      {"extra field after a font", "font \"test_x.ttf\" 12", entry},
      {"unknown kind", "texture \"test_x.png\" 10 10", entry},
      {"animation name unquoted", "animation \"test_k.json\" walk 1", entry},
      {"slot short of a colour", "slot \"test_k.json\" \"eye\" 255 0 0", entry},
      {"animation of an unlisted skeleton", "animation \"test_x.json\" \"walk\" 1", unlisted},
      {"slot of an unlisted skeleton", "slot \"test_x.json\" \"eye\" 1 2 3 4", unlisted},
      {"not a decimal", "picture \"test_x.png\" nan 10", entry},
      {"an endless size", "sound \"test_x.mp3\" inf", entry},
      {"a number beyond double range", "sound \"test_x.mp3\" 1e400", entry},
      {"slot colour above 255", "slot \"test_k.json\" \"eye\" 300 0 0 255", entry},
      {"a width beyond float range", "picture \"test_x.png\" 1e39 10", size},
      {"a size of 0 by 0", "picture \"test_x.png\" 0 0", size},
      {"a height of 0", "picture \"test_x.png\" 10 0", size},
      {"a negative width", "picture \"test_x.png\" -10 10", size},
      {"a skeleton of negative height", "skeleton \"test_x.json\" 10 -1 0 0", size},
      {"a skeleton offset beyond float range", "skeleton \"test_x.json\" 10 10 -1e39 0",
       "an offset must be a number within float range"},
      {"a second picture of a name", "picture \"test_ok.png\" 7 7", "already listed on line 3"},
      {"a second skeleton of a name", "skeleton \"test_k.json\" 20 20 0 0", "already listed on line 2"},
      {"a negative sound", "sound \"test_x.mp3\" -0.5", duration},
      {"a negative animation", "animation \"test_k.json\" \"walk\" -1", duration},
      {"a negative particle other than the endless -1", "particle \"test_x.plist\" -2",
       "a particle's duration must not be negative, or -1 for an endless one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogue cat;
    const std::string text = std::string("# header\nskeleton \"test_k.json\" 10 10 0 0\npicture \"test_ok.png\" 1 1\n") +
                             c.line + "\nsound \"test_ok.mp3\" 1\n";
    const auto errors = cat.parse(text);
    ASSERT_EQ(errors.size(), 1u);
    // The message repeats the line as it was written, so it can be found in the file even after
    // line numbers have shifted.
    EXPECT_EQ(errors[0], "catalogue line 4: " + std::string(c.reason) + ": '" + c.line + "'");
    EXPECT_EQ(cat.bad_lines(), 1u);
    // The lines around it still count; the bad one adds nothing.
    EXPECT_EQ(cat.picture("test_ok.png"), (Size{1, 1}));
    EXPECT_TRUE(cat.sound("test_ok.mp3"));
    EXPECT_FALSE(cat.picture("test_x.png"));
    EXPECT_FALSE(cat.sound("test_x.mp3"));
    EXPECT_FALSE(cat.particle("test_x.plist"));
    EXPECT_FALSE(cat.font("test_x.ttf"));
    EXPECT_EQ(cat.skeleton("test_x.json"), nullptr);
    // Several cases aim at this skeleton, with a second size of 20 by 20, a bad animation or a bad
    // slot. It must keep its first size and stay without animations and slots.
    const SkeletonInfo* k = cat.skeleton("test_k.json");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->size, (Size{10, 10}));
    EXPECT_TRUE(k->animations.empty());
    EXPECT_TRUE(k->slots.empty());
  }
}

// The accepted side of the limits whose other side is among the bad lines: 3.4028234e38 becomes
// the largest finite float, 1e-30 is tiny but still above 0, a duration may be 0 and an offset may
// be negative.
TEST(CatalogueParse, TheLimitsThemselvesAreTaken) {
  Catalogue cat;
  EXPECT_EQ(cat.parse("picture \"test_a.png\" 3.4028234e38 1e-30\nsound \"test_s.mp3\" 0\n"
                      "particle \"test_p.plist\" 0\nskeleton \"test_k.json\" 1 1 -5 3.4028234e38\n"
                      "animation \"test_k.json\" \"still\" 0\n"),
            std::vector<std::string>{});
  EXPECT_EQ(cat.picture("test_a.png"), (Size{3.4028234e38f, 1e-30f}));
  // A listed duration of 0 is not the same as an unlisted name, for which the look-up has no
  // value.
  EXPECT_EQ(cat.sound("test_s.mp3"), 0.0);
  EXPECT_EQ(cat.particle("test_p.plist"), 0.0);
  EXPECT_EQ(cat.skeleton("test_k.json")->animations.at("still"), 0.0);
}

TEST(CatalogueParse, SeveralBadLinesAreReportedInOrder) {
  Catalogue cat;
  const auto errors = cat.parse("picture \"test_a.png\"\nfont \"test_f.ttf\"\n\nsound test_s.mp3 1\n");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("line 1"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("line 4"), std::string::npos) << errors[1];
  EXPECT_TRUE(cat.font("test_f.ttf"));
}

// The first entry has to stand whatever the second one holds, so a font listed twice with
// identical text is reported as well.
TEST(CatalogueParse, ASecondEntryOfANameIsBadAndTheFirstStands) {
  const std::string skeleton = "skeleton \"test_k.json\" 10 10 0 0\n";
  struct Case {
    const char* what;
    std::string text;  // the second line is the same entry as the first
    std::function<void(const Catalogue&)> first_stands;
  } cases[] = {
      {"a picture", "picture \"test_a.png\" 1 2\npicture \"test_a.png\" 3 4\n",
       [](const Catalogue& c) { EXPECT_EQ(c.picture("test_a.png"), (Size{1, 2})); }},
      {"a sound", "sound \"test_s.mp3\" 1\nsound \"test_s.mp3\" 2\n",
       [](const Catalogue& c) { EXPECT_EQ(c.sound("test_s.mp3"), 1.0); }},
      {"a particle", "particle \"test_p.plist\" -1\nparticle \"test_p.plist\" 2\n",
       [](const Catalogue& c) { EXPECT_EQ(c.particle("test_p.plist"), -1.0); }},
      {"a font", "font \"test_f.ttf\"\nfont \"test_f.ttf\"\n", [](const Catalogue& c) { EXPECT_TRUE(c.font("test_f.ttf")); }},
      {"an atlas", "atlas \"test_k.atlas\"\natlas \"test_k.atlas\"\n",
       [](const Catalogue& c) { EXPECT_TRUE(c.atlas("test_k.atlas")); }},
      {"a skeleton", skeleton + "skeleton \"test_k.json\" 20 30 1 1\n",
       [](const Catalogue& c) { EXPECT_EQ(c.skeleton("test_k.json")->size, (Size{10, 10})); }},
      {"an animation", skeleton + "animation \"test_k.json\" \"walk\" 1\nanimation \"test_k.json\" \"walk\" 2\n",
       [](const Catalogue& c) { EXPECT_EQ(c.skeleton("test_k.json")->animations.at("walk"), 1.0); }},
      {"a slot", skeleton + "slot \"test_k.json\" \"eye\" 1 2 3 4\nslot \"test_k.json\" \"eye\" 5 6 7 8\n",
       [](const Catalogue& c) {
         EXPECT_EQ(c.skeleton("test_k.json")->slots.at("eye"), (std::vector<int>{1, 2, 3, 4}));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogue cat;
    const auto errors = cat.parse(c.text);
    ASSERT_EQ(errors.size(), 1u);
    // The text ends with a line feed, so the search starts one character before it and finds the
    // end of the line before the last. What follows is the last line with its own line feed, which
    // the expected message below cuts off.
    const std::string last = c.text.substr(c.text.rfind('\n', c.text.size() - 2) + 1);
    const int line = static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n'));
    EXPECT_EQ(errors[0], "catalogue line " + std::to_string(line) + ": already listed on line " +
                             std::to_string(line - 1) + ": '" + last.substr(0, last.size() - 1) + "'");
    c.first_stands(cat);
  }
  // The same name in two kinds, or one animation name in two skeletons, are two entries.
  Catalogue cat;
  // An animation and a slot of one skeleton may share a name too, as "walk" does here.
  EXPECT_EQ(cat.parse("picture \"test_a\" 1 1\nsound \"test_a\" 1\nskeleton \"test_k.json\" 1 1 0 0\n"
                      "skeleton \"test_l.json\" 1 1 0 0\nanimation \"test_k.json\" \"walk\" 1\n"
                      "animation \"test_l.json\" \"walk\" 2\nslot \"test_k.json\" \"walk\" 1 1 1 1\n"),
            std::vector<std::string>{});
  EXPECT_EQ(cat.skeleton("test_l.json")->animations.at("walk"), 2.0);
}

TEST(CatalogueParse, AnimationsAndSlotsBeforeTheirSkeletonAreBad) {
  Catalogue cat;
  const auto errors = cat.parse("animation \"test_k.json\" \"walk\" 1\nslot \"test_k.json\" \"eye\" 1 2 3 4\n"
                                "skeleton \"test_k.json\" 10 10 0 0\n");
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "catalogue line 1: names a skeleton not listed above it: 'animation \"test_k.json\" \"walk\" 1'",
                        "catalogue line 2: names a skeleton not listed above it: 'slot \"test_k.json\" \"eye\" 1 2 3 4'"}));
  ASSERT_NE(cat.skeleton("test_k.json"), nullptr);
  EXPECT_TRUE(cat.skeleton("test_k.json")->animations.empty());
  EXPECT_TRUE(cat.skeleton("test_k.json")->slots.empty());
}

// A binary file read as a catalogue: a few of its lines are listed, escaped and cut short, and the
// rest are counted, so the report stays a few short lines however large the file.
TEST(CatalogueParse, ManyBadLinesGiveAFewShortMessagesAndACount) {
  std::string text = "picture \"test_a.png\" 1 1\n";
  // The literal is split after \x7f because a hex escape takes in as many hex digits as follow,
  // and the E of ELF is one.
  const char binary[] = "\x7f" "ELF\x02\x01\x01\0\0\0\x1b[31m\xff\xfe";
  // The length is given so that the zero bytes inside are kept, as a string made from the bare
  // pointer would end at the first of them. The -1 leaves out the terminator.
  text += std::string(binary, sizeof binary - 1) + "\n";
  text += "picture \"" + std::string(100000, 'a') + "\" 1 1 1\n";
  for (int i = 0; i < 997; ++i) text += std::string("\0\x01\x02\x03", 4) + "\n";
  text += "sound \"test_s.mp3\" 1\n";
  Catalogue cat;
  const auto errors = cat.parse(text);
  // The binary line, the long line and the 997 lines of four bytes: 1 + 1 + 997 = 999.
  EXPECT_EQ(cat.bad_lines(), 999u);
  // The listed lines and one closing message with the count of the rest. That message speaks of
  // 989 more, so 10 of the 999 are listed.
  ASSERT_EQ(errors.size(), Catalogue::kListedBadLines + 1);
  // Bytes that are not printable ASCII are written as \x and two hex digits. The escape byte
  // before [31m is among them, so printing the report cannot change a terminal's colours.
  EXPECT_EQ(errors[0], "catalogue line 2: expected a kind and a quoted name: '\\x7fELF\\x02\\x01\\x01\\x00\\x00\\x00\\x1b[31m\\xff\\xfe'");
  // The first 80 characters are shown: 9 for the kind, the space and the opening quote, then 71 of
  // the name. The whole line has 9 + 100000 + 7 = 100016 bytes.
  EXPECT_EQ(errors[1], "catalogue line 3: not a catalogue entry: 'picture \"" + std::string(71, 'a') +
                           "...' (100016 bytes)");
  EXPECT_EQ(errors[2], "catalogue line 4: expected a kind and a quoted name: '\\x00\\x01\\x02\\x03'");
  EXPECT_EQ(errors.back(), "catalogue: 989 more bad lines after these");
  EXPECT_EQ(cat.picture("test_a.png"), (Size{1, 1}));
  // This is the last line of the text: reading goes on after the listing has stopped.
  EXPECT_EQ(cat.sound("test_s.mp3"), 1.0);
}

// A catalogue file in the test's temporary directory, removed afterwards.
struct CatalogueFile {
  std::string path;
  explicit CatalogueFile(const std::string& name, const std::string& text)
      : path(testing::TempDir() + name) {
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the constructor returns.
    std::ofstream(path) << text;
  }
  ~CatalogueFile() { std::remove(path.c_str()); }
};

TEST(CatalogueFiles, LoadsAFileAndNamesWhatWentWrong) {
  const std::string missing = testing::TempDir() + "test_no_such_catalogue.txt";
  // Sources that cannot be read as a whole. They give one message about the source and no line
  // errors, and nothing is listed. /dev/zero has no end, so the limit of 16 * 1024 * 1024 bytes
  // must be applied to what is read; waiting for the end of the file would go on for ever.
  struct Unreadable {
    const char* what;
    std::string path;
    std::string message;
  } unreadable[] = {
      {"a missing file", missing, "cannot read the asset catalogue " + missing + ": No such file or directory"},
      {"a directory", testing::TempDir(), "cannot read the asset catalogue " + testing::TempDir() + ": it is a directory"},
      {"an endless file", "/dev/zero",
       "cannot read the asset catalogue /dev/zero: it is larger than 16777216 bytes (16 MiB), the most a catalogue may be"},
  };
  for (const auto& u : unreadable) {
    SCOPED_TRACE(u.what);
    Catalogue cat;
    std::vector<std::string> errors;
    EXPECT_FALSE(cat.load_file(u.path, &errors));
    EXPECT_EQ(errors, std::vector<std::string>{u.message});
    EXPECT_TRUE(cat.empty());
    EXPECT_EQ(cat.bad_lines(), 0u);
    // The list of errors is optional: with a null pointer the result is the same and the messages
    // are dropped.
    EXPECT_FALSE(cat.load_file(u.path, nullptr));
  }
  {
    CatalogueFile file("test_good_catalogue.txt", "# fixture\npicture \"test_a.png\" 4 5\nsound \"test_s.mp3\" 2\n");
    Catalogue cat;
    std::vector<std::string> errors;
    EXPECT_TRUE(cat.load_file(file.path, &errors));
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(cat.picture("test_a.png"), (Size{4, 5}));
    EXPECT_EQ(cat.sound("test_s.mp3"), 2.0);
  }
  {
    // Every bad line is reported, in order; the good ones between them are kept.
    CatalogueFile file("test_bad_catalogue.txt",
                       "picture \"test_a.png\" 0 5\n\nsound \"test_s.mp3\"\nfont \"test_f.ttf\"\nsound \"test_t.mp3\" -1\n");
    Catalogue cat;
    std::vector<std::string> errors;
    EXPECT_FALSE(cat.load_file(file.path, &errors));
    ASSERT_EQ(errors.size(), 3u);
    // A search backwards from position 0 can match at the start alone, so this asks whether the
    // message begins with that text.
    EXPECT_EQ(errors[0].rfind("catalogue line 1: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("catalogue line 3: ", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("catalogue line 5: ", 0), 0u) << errors[2];
    EXPECT_TRUE(cat.font("test_f.ttf"));
  }
}

// Counts the arguments of log records that contain the name, adding 1 for each match. A record
// with the name in two arguments counts twice.
int log_lines_naming(const std::string& name) {
  int n = 0;
  for (const auto& r : Engine::get().records().of_kind("log"))
    for (const auto& a : r.args) n += a.find(name) != std::string::npos;
  return n;
}

// A missing picture must not stop the game: the node is made, keeps the name it was asked for and
// has no size. The report is made once for a name, however often it is asked for.
TEST(CatalogueMissing, AnUnknownPictureGivesAnEmptyNodeAndIsReportedOnce) {
  struct Case {
    const char* what;
    std::function<Node*(Scene*)> ask;
  } cases[] = {
      {"a sprite",
       [](Scene* s) {
         auto* n = Sprite::make("test_missing.png");
         s->add_child(n);
         return n;
       }},
      {"a button",
       [](Scene* s) {
         auto* n = Button::make("test_missing.png");
         s->add_child(n);
         return n;
       }},
      {"a sprite switched to it",
       [](Scene* s) {
         auto* n = Sprite::make("test_known.png");
         s->add_child(n);
         n->set_picture("test_missing.png");
         return n;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case, because the same missing name is used in all three and exactly
    // one report is expected in each. What was recorded and what was already reported must start
    // empty.
    Harness h;
    Engine::get().catalogue().add_picture("test_known.png", {10, 10});
    Scene* scene = Scene::make();
    h.run(scene);
    // Asks three times with a frame after each, so a report made per node or per frame would give
    // more than one record.
    for (int i = 0; i < 3; ++i) {
      Node* n = c.ask(scene);
      ASSERT_NE(n, nullptr);
      n->set_position(100, 100);
      // In the third case the sprite was 10 by 10 with its first picture, so the switch must also
      // take that size away.
      EXPECT_EQ(n->content_size(), (Size{0, 0}));
      EXPECT_EQ(n->picture(), "test_missing.png");
      h.frames(1);
    }
    // The tap lands where all three nodes stand, and it must not lead to another report.
    h.tap({100, 100});
    const auto missing = h.records().find("missing_asset", "test_missing.png");
    ASSERT_EQ(missing.size(), 1u);
    // The record's argument is the kind of asset that was asked for.
    EXPECT_EQ(missing[0].args, (std::vector<std::string>{"picture"}));
    EXPECT_EQ(log_lines_naming("test_missing.png"), 1);
    EXPECT_TRUE(h.records().find("missing_asset", "test_known.png").empty());
    // All three nodes are still in the scene and can be found by the missing name, although the
    // name was reported once.
    EXPECT_EQ(h.find("test_missing.png").size(), 3u);
  }
}

TEST(CatalogueFile, TheProjectsCatalogueReadsWithoutErrors) {
  Catalogue cat;
  std::vector<std::string> errors;
  // load_file returns false for a single bad line, so this covers the whole file, and the messages
  // are printed if it fails. The look-ups after it are samples that show its entries were listed;
  // they have to follow when those entries change in the catalogue.
  ASSERT_TRUE(cat.load_file(GAME_ASSET_CATALOGUE, &errors)) << testing::PrintToString(errors);
  EXPECT_EQ(cat.picture("Gen_efault.png"), (Size{50, 50}));
  EXPECT_TRUE(cat.font("fonts/DK Frozen Memory.otf"));
  // Asks just whether the sound is listed, so its duration may change without touching this test.
  EXPECT_TRUE(cat.sound("BGM_game3_brisk.mp3").has_value());
}

}  // namespace
