// The asset catalogue: reading its lines, reporting bad ones, and what a missing name gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/catalogue.h"
#include "platform/harness.h"

using namespace platform;

namespace {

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
         EXPECT_FALSE(c.picture("test_b.png"));
       }},
      {"a comment with an unmatched quote mark", "# was \"test old.png, renamed\npicture \"test_a.png\" 1 2\n",
       [](const Catalogue& c) { EXPECT_EQ(c.picture("test_a.png"), (Size{1, 2})); }},
      {"tabs, extra spaces and Windows line ends",
       "picture\t\"test_a.png\"   1\t2\r\nsound  \"test_s.mp3\" 3\r\n",
       [](const Catalogue& c) {
         EXPECT_EQ(c.picture("test_a.png"), (Size{1, 2}));
         EXPECT_EQ(c.sound("test_s.mp3"), 3.0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogue cat;
    EXPECT_EQ(cat.parse(c.text), std::vector<std::string>{});
    c.check(cat);
  }
}

TEST(CatalogueParse, EachBadLineGivesOneErrorWithItsLineNumber) {
  struct Case {
    const char* what;
    const char* line;
  } cases[] = {
      {"unterminated quote", "picture \"test_x.png 10 10"},
      {"unquoted name", "picture test_x.png 10 10"},
      {"quoted kind", "\"picture\" \"test_x.png\" 10 10"},
      {"a kind alone", "picture"},
      {"missing height", "picture \"test_x.png\" 10"},
      {"missing duration", "sound \"test_x.mp3\""},
      {"a word for a number", "picture \"test_x.png\" ten 10"},
      {"a quoted number", "sound \"test_x.mp3\" \"2\""},
      {"extra number", "picture \"test_x.png\" 10 10 10"},
      {"extra field after a font", "font \"test_x.ttf\" 12"},
      {"unknown kind", "texture \"test_x.png\" 10 10"},
      {"animation name unquoted", "animation \"test_k.json\" walk 1"},
      {"slot short of a colour", "slot \"test_k.json\" \"eye\" 255 0 0"},
      {"not a decimal", "picture \"test_x.png\" nan 10"},
      {"an endless size", "sound \"test_x.mp3\" inf"},
      {"slot colour above 255", "slot \"test_k.json\" \"eye\" 300 0 0 255"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogue cat;
    const std::string text = std::string("# header\n\npicture \"test_ok.png\" 1 1\n") + c.line +
                             "\nsound \"test_ok.mp3\" 1\n";
    const auto errors = cat.parse(text);
    EXPECT_EQ(errors.size(), 1u);
    for (const auto& e : errors) EXPECT_NE(e.find("line 4"), std::string::npos) << e;
    // The lines around it still count; the bad one adds nothing.
    EXPECT_TRUE(cat.picture("test_ok.png"));
    EXPECT_TRUE(cat.sound("test_ok.mp3"));
    EXPECT_FALSE(cat.picture("test_x.png"));
    EXPECT_FALSE(cat.sound("test_x.mp3"));
    EXPECT_FALSE(cat.font("test_x.ttf"));
    if (const SkeletonInfo* k = cat.skeleton("test_k.json")) {
      EXPECT_TRUE(k->animations.empty());
      EXPECT_TRUE(k->slots.empty());
    }
  }
}

TEST(CatalogueParse, SeveralBadLinesAreReportedInOrder) {
  Catalogue cat;
  const auto errors = cat.parse("picture \"test_a.png\"\nfont \"test_f.ttf\"\n\nsound test_s.mp3 1\n");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("line 1"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("line 4"), std::string::npos) << errors[1];
  EXPECT_TRUE(cat.font("test_f.ttf"));
}

// A catalogue file in the test's temporary directory, removed afterwards.
struct CatalogueFile {
  std::string path;
  explicit CatalogueFile(const std::string& name, const std::string& text)
      : path(testing::TempDir() + name) {
    std::ofstream(path) << text;
  }
  ~CatalogueFile() { std::remove(path.c_str()); }
};

TEST(CatalogueFiles, LoadsAFileAndNamesWhatWentWrong) {
  const std::string missing = testing::TempDir() + "test_no_such_catalogue.txt";
  {
    Catalogue cat;
    std::string error;
    EXPECT_FALSE(cat.load_file(missing, &error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_TRUE(cat.empty());
    EXPECT_FALSE(cat.load_file(missing, nullptr));
  }
  {
    CatalogueFile file("test_good_catalogue.txt", "# fixture\npicture \"test_a.png\" 4 5\nsound \"test_s.mp3\" 2\n");
    Catalogue cat;
    std::string error;
    EXPECT_TRUE(cat.load_file(file.path, &error)) << error;
    EXPECT_EQ(cat.picture("test_a.png"), (Size{4, 5}));
    EXPECT_EQ(cat.sound("test_s.mp3"), 2.0);
  }
  {
    CatalogueFile file("test_bad_catalogue.txt", "picture \"test_a.png\" 4 5\n\nsound \"test_s.mp3\"\n");
    Catalogue cat;
    std::string error;
    EXPECT_FALSE(cat.load_file(file.path, &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  }
}

int log_lines_naming(const std::string& name) {
  int n = 0;
  for (const auto& r : Engine::get().records().of_kind("log"))
    for (const auto& a : r.args) n += a.find(name) != std::string::npos;
  return n;
}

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
    Harness h;
    Engine::get().catalogue().add_picture("test_known.png", {10, 10});
    Scene* scene = Scene::make();
    h.run(scene);
    for (int i = 0; i < 3; ++i) {
      Node* n = c.ask(scene);
      ASSERT_NE(n, nullptr);
      n->set_position(100, 100);
      EXPECT_EQ(n->content_size(), (Size{0, 0}));
      EXPECT_EQ(n->picture(), "test_missing.png");
      h.frames(1);
    }
    h.tap({100, 100});
    const auto missing = h.records().find("missing_asset", "test_missing.png");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].args, (std::vector<std::string>{"picture"}));
    EXPECT_EQ(log_lines_naming("test_missing.png"), 1);
    EXPECT_TRUE(h.records().find("missing_asset", "test_known.png").empty());
    EXPECT_EQ(h.find("test_missing.png").size(), 3u);
  }
}

TEST(CatalogueFile, TheProjectsCatalogueReadsWithoutErrors) {
  Catalogue cat;
  std::string error;
  ASSERT_TRUE(cat.load_file(GAME_ASSET_CATALOGUE, &error)) << error;
  EXPECT_EQ(cat.picture("Gen_efault.png"), (Size{50, 50}));
  EXPECT_TRUE(cat.font("fonts/DK Frozen Memory.otf"));
  EXPECT_TRUE(cat.sound("BGM_game3_brisk.mp3").has_value());
}

}  // namespace
