// The services: audio, particles, progress bars, labels, skeletons and the random source.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/harness.h"
#include "platform/label.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"
#include "platform/random.h"
#include "platform/skeleton.h"

using namespace platform;

namespace {

// Assets of these tests only, added to the catalogue the engine loaded.
void add_test_assets() {
  // The assets go into the catalogue of the current engine. A test that starts another harness and
  // still needs them has to call this again.
  Catalogue& c = Engine::get().catalogue();
  c.add_sound("svc_one_second.mp3", 1.0);
  c.add_sound("svc_long.mp3", 30.0);
  c.add_particle("svc_burst.plist", 1.0);
  // A length of -1 marks a system that does not end by itself: it is still active after 600
  // frames.
  c.add_particle("svc_endless.plist", -1);
  c.add_picture("svc_bar.png", {40, 200});
  c.add_font("svc_font.ttf");
  c.add_atlas("svc_mother.atlas");
  SkeletonInfo mother;
  mother.size = {200, 360};
  // The offset is minus half the width, so the box is centred on the node in x and starts at the
  // node in y. The bounding box test depends on both numbers.
  mother.offset = {-100, 0};
  mother.animations = {{"walk", 1.0}, {"wave", 2.0}};
  // This is the setup colour that the reset test expects to get back, so the two must be changed
  // together.
  mother.slots = {{"eyes", {10, 20, 30, 255}}};
  c.add_skeleton("svc_mother.json", mother);
}

// A running scene to put nodes in, so that they get node updates.
class Services : public testing::Test {
 protected:
  Services() {
    // The members are initialised before this body runs, so the harness and its engine exist when
    // the catalogue is filled.
    add_test_assets();
    h.run(scene);
  }
  Harness h;
  Scene* scene = Scene::make();
  Audio& audio = Audio::get();
};

// The list is in call order and holds queries as well as commands, since asking whether music
// plays is recorded too.
std::vector<Record> audio_records(Harness& h) { return h.records().of_kind("audio"); }

// ---- audio ----

using AudioService = Services;

TEST_F(AudioService, EffectIdsAreFreshAndNeverZero) {
  audio.effect_preload("svc_one_second.mp3");
  std::vector<EffectId> ids;
  const char* files[] = {"svc_one_second.mp3", "svc_one_second.mp3", "svc_long.mp3", "svc_not_listed.mp3"};
  // The same file twice must give two ids, and a file the catalogue lacks must still give a fresh
  // one that is not zero.
  for (const char* f : files) ids.push_back(audio.effect_play(f));
  ids.push_back(audio.effect_play("svc_long.mp3", true));
  // Everything is stopped and 100 frames go by before the last play, which shows that ids of
  // effects long gone are not handed out again.
  audio.effects_stop_all();
  h.frames(100);
  ids.push_back(audio.effect_play("svc_one_second.mp3"));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    EXPECT_NE(ids[i], 0u);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]) << i << " and " << j;
  }
}

TEST_F(AudioService, APlayedOnceSoundEndsAfterItsLengthAndALoopNever) {
  // 1 s is 60 frames of the float interval 1/60.
  struct Case {
    const char* what;
    bool music;
    const char* file;
    bool loop;
    bool engine_paused;
    int frames;
    bool playing;
  } cases[] = {
      {"music just before its end", true, "svc_one_second.mp3", false, false, 59, true},
      {"music at its end", true, "svc_one_second.mp3", false, false, 60, false},
      {"looping music", true, "svc_one_second.mp3", true, false, 600, true},
      {"music while the engine is paused", true, "svc_one_second.mp3", false, true, 60, false},
      {"unlisted music", true, "svc_not_listed.mp3", false, false, 0, false},
      {"effect just before its end", false, "svc_one_second.mp3", false, false, 59, true},
      {"effect at its end", false, "svc_one_second.mp3", false, false, 60, false},
      {"looping effect", false, "svc_one_second.mp3", true, false, 600, true},
      {"effect while the engine is paused", false, "svc_one_second.mp3", false, true, 60, false},
      {"unlisted looping effect", false, "svc_not_listed.mp3", true, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new engine, which also silences whatever the case before left playing. The
    // assets must then be added again, while the audio reference of the fixture stays in use.
    Harness fresh;
    add_test_assets();
    EffectId id = 0;
    if (c.music) {
      audio.music_play(c.file, c.loop);
    } else {
      id = audio.effect_play(c.file, c.loop);
    }
    // Audio does not stop with the engine: a 1 s sound is over after 60 frames even though the
    // engine was paused the whole time.
    if (c.engine_paused) fresh.engine().pause();
    fresh.frames(c.frames);
    if (c.music) {
      EXPECT_EQ(audio.music_is_playing(), c.playing);
    } else {
      // A finished effect, an unlisted one and an id that was never given all report none, so the
      // state cannot tell them apart.
      EXPECT_EQ(audio.effect_state(id), c.playing ? Playback::playing : Playback::none);
    }
  }
}

TEST_F(AudioService, UnlistedFilesAreReportedMissing) {
  // The report comes as soon as the file is preloaded, before anything tries to play it. The
  // record carries the file as its name and the kind of asset as its first argument.
  audio.effect_preload("svc_not_listed_a.mp3");
  audio.music_play("svc_not_listed_b.mp3", true);
  std::vector<std::string> missing;
  for (const auto& r : h.records().of_kind("missing_asset")) missing.push_back(r.name + " " + r.args.at(0));
  EXPECT_EQ(missing, (std::vector<std::string>{"svc_not_listed_a.mp3 sound", "svc_not_listed_b.mp3 sound"}));
}

TEST_F(AudioService, PlayingTheTrackAgainStartsItFromTheBeginning) {
  struct Case {
    const char* what;
    std::function<void(Audio&)> before;
  } cases[] = {
      {"while it plays", [](Audio&) {}},
      {"while it is paused", [](Audio& a) { a.music_pause(); }},
      {"after a stop", [](Audio& a) { a.music_stop(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    audio.music_play("svc_one_second.mp3", false);
    // The sound is 40 frames in when it is played again. Had it gone on from there it would end 20
    // frames later, so still playing after 59 more frames proves it began anew.
    h.frames(40);
    c.before(audio);
    audio.music_play("svc_one_second.mp3", false);
    h.frames(59);
    EXPECT_TRUE(audio.music_is_playing());
    h.frames(1);
    EXPECT_FALSE(audio.music_is_playing());
  }
}

TEST_F(AudioService, MusicCalls) {
  struct Case {
    const char* what;
    std::function<void(Audio&)> calls;
    bool playing;
  } cases[] = {
      {"pause", [](Audio& a) { a.music_pause(); }, false},
      {"pause, resume", [](Audio& a) { a.music_pause(), a.music_resume(); }, true},
      {"stop", [](Audio& a) { a.music_stop(); }, false},
      {"stop, resume", [](Audio& a) { a.music_stop(), a.music_resume(); }, false},
      {"resume while playing", [](Audio& a) { a.music_resume(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Playing again at the top of each case undoes the pause or stop of the one before. The track
    // lasts 30 s, so the 20 frames of a case cannot end it and silence can come just from the
    // calls.
    audio.music_play("svc_long.mp3", false);
    h.frames(10);
    c.calls(audio);
    h.frames(10);
    EXPECT_EQ(audio.music_is_playing(), c.playing);
  }
}

TEST_F(AudioService, TimeSpentPausedDoesNotCount) {
  for (bool music : {true, false}) {
    SCOPED_TRACE(music ? "music" : "effect");
    EffectId id = 0;
    // The id is captured by reference because it is assigned further down, once the effect has
    // started.
    const auto playing = [&] {
      return music ? audio.music_is_playing() : audio.effect_state(id) == Playback::playing;
    };
    if (music) {
      audio.music_play("svc_one_second.mp3", false);
    } else {
      id = audio.effect_play("svc_one_second.mp3");
    }
    h.frames(30);
    music ? audio.music_pause() : audio.effect_pause(id);
    // The pause lasts 5 s, far longer than the sound itself. Only the frames on either side count:
    // 30 + 29 leaves it playing, and one more makes the full 60.
    h.frames(300);
    music ? audio.music_resume() : audio.effect_resume(id);
    h.frames(29);
    EXPECT_TRUE(playing());
    h.frames(1);
    EXPECT_FALSE(playing());
  }
}

TEST_F(AudioService, ResumeAllResumesOnlyWhatPauseAllPaused) {
  const EffectId tool = audio.effect_play("svc_long.mp3", true);
  const EffectId lullaby = audio.effect_play("svc_long.mp3", true);
  const EffectId click = audio.effect_play("svc_long.mp3");
  // This one is paused by hand before pause-all, so pause-all finds it already paused and must not
  // claim it. That is why resume-all leaves it alone.
  audio.effect_pause(lullaby);
  audio.effects_pause_all();
  audio.effects_pause_all();  // a second pause-all does not forget what the first paused
  EXPECT_EQ(audio.effect_state(tool), Playback::paused);
  EXPECT_EQ(audio.effect_state(click), Playback::paused);
  // Pause-all acts on the effects present at the time of the call. One started afterwards plays at
  // once and is still playing after resume-all.
  const EffectId during = audio.effect_play("svc_long.mp3");
  h.frames(10);
  audio.effects_resume_all();
  EXPECT_EQ(audio.effect_state(tool), Playback::playing);
  EXPECT_EQ(audio.effect_state(click), Playback::playing);
  EXPECT_EQ(audio.effect_state(lullaby), Playback::paused);
  EXPECT_EQ(audio.effect_state(during), Playback::playing);

  // One paused by pause-all and then paused by hand stays paused too.
  audio.effects_pause_all();
  // Resuming by hand takes the effect out of the set that resume-all will wake, and the pause that
  // follows counts as one made by hand.
  audio.effect_resume(tool);
  audio.effect_pause(tool);
  audio.effects_resume_all();
  EXPECT_EQ(audio.effect_state(tool), Playback::paused);
  EXPECT_EQ(audio.effect_state(click), Playback::playing);

  audio.effects_stop_all();
  // Stop-all reaches paused effects as well as playing ones, and their ids then read as none.
  for (EffectId id : {tool, lullaby, click, during}) EXPECT_EQ(audio.effect_state(id), Playback::none);
}

TEST_F(AudioService, CallsByIdActOnThatEffectOnly) {
  struct Case {
    const char* what;
    std::function<void(Audio&, EffectId)> calls;
    Playback state;
  } cases[] = {
      {"pause", [](Audio& a, EffectId id) { a.effect_pause(id); }, Playback::paused},
      {"pause, resume", [](Audio& a, EffectId id) { a.effect_pause(id), a.effect_resume(id); }, Playback::playing},
      {"resume while playing", [](Audio& a, EffectId id) { a.effect_resume(id); }, Playback::playing},
      {"stop", [](Audio& a, EffectId id) { a.effect_stop(id); }, Playback::none},
      {"pause, stop", [](Audio& a, EffectId id) { a.effect_pause(id), a.effect_stop(id); }, Playback::none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EffectId target = audio.effect_play("svc_long.mp3", true);
    // Both effects use the same file, so a call that picked its effect by file instead of by id
    // would change this one too.
    const EffectId other = audio.effect_play("svc_long.mp3", true);
    c.calls(audio, target);
    EXPECT_EQ(audio.effect_state(target), c.state);
    EXPECT_EQ(audio.effect_state(other), Playback::playing);
    audio.effects_stop_all();
  }
}

TEST_F(AudioService, UnknownAndFinishedIdsDoNothing) {
  struct Case {
    const char* what;
    std::function<void(Audio&, EffectId)> call;
  } cases[] = {
      {"pause", [](Audio& a, EffectId id) { a.effect_pause(id); }},
      {"resume", [](Audio& a, EffectId id) { a.effect_resume(id); }},
      {"stop", [](Audio& a, EffectId id) { a.effect_stop(id); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EffectId finished = audio.effect_play("svc_one_second.mp3");
    // Sixty frames end the 1 s effect, which leaves an id that was once valid but no longer names
    // anything.
    h.frames(60);
    const EffectId playing = audio.effect_play("svc_long.mp3", true);
    const EffectId paused = audio.effect_play("svc_long.mp3", true);
    audio.effect_pause(paused);
    // Zero is never handed out, the second id has finished, and the third is far above any id
    // given here. None of the three may disturb the playing or the paused effect.
    for (EffectId id : {EffectId{0}, finished, EffectId{99999}}) c.call(audio, id);
    EXPECT_EQ(audio.effect_state(finished), Playback::none);
    EXPECT_EQ(audio.effect_state(playing), Playback::playing);
    EXPECT_EQ(audio.effect_state(paused), Playback::paused);
    audio.effects_stop_all();
  }
}

TEST_F(AudioService, EveryCallIsRecordedWithTheClock) {
  // The cases share one audio state and run in order, so their arguments depend on their place.
  // The first effect played gets id 1 and the second id 2, which the pause and resume below then
  // name. Stopping the unknown id 7 is recorded all the same.
  struct Case {
    std::function<void(Audio&)> call;
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {[](Audio& a) { a.music_play("svc_long.mp3", true); }, "music_play", {"svc_long.mp3", "true"}},
      {[](Audio& a) { a.music_set_volume(0.6f); }, "music_volume", {"0.6"}},
      {[](Audio& a) { a.music_is_playing(); }, "music_is_playing", {"true"}},
      {[](Audio& a) { a.music_pause(); }, "music_pause", {}},
      {[](Audio& a) { a.music_resume(); }, "music_resume", {}},
      {[](Audio& a) { a.music_stop(); }, "music_stop", {}},
      {[](Audio& a) { a.effect_preload("svc_one_second.mp3"); }, "effect_preload", {"svc_one_second.mp3"}},
      {[](Audio& a) { a.effect_play("svc_one_second.mp3"); }, "effect_play",
       {"svc_one_second.mp3", "1", "false", "1", "0", "1"}},
      {[](Audio& a) { a.effect_play("svc_long.mp3", true, 1.5f, -0.25f, 0.5f); }, "effect_play",
       {"svc_long.mp3", "2", "true", "1.5", "-0.25", "0.5"}},
      {[](Audio& a) { a.effect_pause(2); }, "effect_pause", {"2"}},
      {[](Audio& a) { a.effect_resume(2); }, "effect_resume", {"2"}},
      {[](Audio& a) { a.effect_stop(7); }, "effect_stop", {"7"}},
      {[](Audio& a) { a.effects_pause_all(); }, "effects_pause_all", {}},
      {[](Audio& a) { a.effects_resume_all(); }, "effects_resume_all", {}},
      {[](Audio& a) { a.effects_stop_all(); }, "effects_stop_all", {}},
      {[](Audio& a) { a.effects_set_volume(1.0f); }, "effects_volume", {"1"}},
  };
  std::vector<double> clocks;
  for (const auto& c : cases) {
    // Frames between the calls give each one a different clock, so a record stamped with the time
    // of another call would be noticed.
    h.frames(3);
    clocks.push_back(h.engine().clock());
    c.call(audio);
  }
  const auto records = audio_records(h);
  // One record for each call, no more: a call that does its work through another public call must
  // not add a second.
  ASSERT_EQ(records.size(), std::size(cases));
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(records[i].name, cases[i].name);
    EXPECT_EQ(records[i].args, cases[i].args);
    // Compared exactly, because the record should hold the very clock value read just before the
    // call.
    EXPECT_EQ(records[i].clock, clocks[i]);
  }
}

TEST_F(AudioService, AnEngineResetStopsEverything) {
  audio.music_play("svc_long.mp3", true);
  const EffectId id = audio.effect_play("svc_long.mp3", true);
  // Starting a second harness resets the engine while the first still exists. Audio is cleared
  // with it, and effect ids begin again at 1.
  Harness again;
  EXPECT_FALSE(audio.music_is_playing());
  EXPECT_EQ(audio.effect_state(id), Playback::none);
  EXPECT_EQ(audio.effect_play("svc_long.mp3"), 1u);
}

// ---- progress bars ----

using Bars = Services;

TEST_F(Bars, RubStepsLandOnExactlyOneHundredAtTheLastStep) {
  // Each qualifying rub adds this in double precision to the float percentage.
  constexpr double kStep = 0.408163265306122;
  // In exact arithmetic 245 steps come to just below 100, by about 1e-13, which is far less than a
  // float can show at that size. 244 steps give about 99.6, and 300 would pass 122 without the
  // clamp.
  struct Case {
    int steps;
    bool full;
  } cases[] = {{1, false}, {244, false}, {245, true}, {300, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    ProgressBar* bar = ProgressBar::make("svc_bar.png");
    // The sum is made in double and rounded once when it is stored as a float. Adding in float
    // would round differently, and the last step could miss 100.
    for (int i = 0; i < c.steps; ++i) bar->set_percentage(static_cast<double>(bar->percentage()) + kStep);
    // The comparison is exact on purpose, since a bar at 99.99999 would not count as full.
    EXPECT_EQ(bar->percentage() == 100.0f, c.full) << bar->percentage();
    EXPECT_LE(bar->percentage(), 100.0f);
  }
}

TEST_F(Bars, PercentageIsClampedOnEverySet) {
  struct Case {
    float set, stored;
  } cases[] = {{-5, 0}, {-0.001f, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {100.01f, 100}, {1e9f, 100}};
  // One bar serves all the cases, so each set must replace the value left by the one before,
  // including going from a clamped 0 up to 42.5.
  ProgressBar* bar = ProgressBar::make("svc_bar.png");
  for (const auto& c : cases) {
    bar->set_percentage(c.set);
    EXPECT_EQ(bar->percentage(), c.stored) << "set " << c.set;
  }
}

// ---- labels ----

using Labels = Services;

TEST_F(Labels, LettersByIndexWithNoneForBlanks) {
  // The text has ten bytes but nine characters, because the last letter takes two bytes in UTF-8.
  // Blanks keep their index though they have no letter, so c is at 7 and the accented letter at 8.
  Label* label = Label::make("Hi a\tb\nc\xc3\xa9", "svc_font.ttf", 30);
  struct Case {
    int index;
    const char* letter;  // null: none
  } cases[] = {{0, "H"}, {1, "i"}, {2, nullptr}, {3, "a"}, {4, nullptr}, {5, "b"},
               {6, nullptr}, {7, "c"}, {8, "\xc3\xa9"}, {9, nullptr}, {-1, nullptr}};
  EXPECT_EQ(label->length(), 9);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Letter* l = label->letter(c.index);
    if (!c.letter) {
      EXPECT_EQ(l, nullptr);
      // Blanks, the index just past the end and a negative index all end here with null, so
      // callers must test the result before using it.
      continue;
    }
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), c.letter);
    EXPECT_EQ(l->parent(), label);
  }
}

TEST_F(Labels, NewTextReplacesTheLetters) {
  Label* label = Label::make("abc", "svc_font.ttf", 30);
  Node* other = Node::make();
  label->add_child(other);
  scene->add_child(label);
  // Counted with three letters alive. The new text has two letters and a blank, hence one node
  // fewer afterwards.
  const long before = Node::live_count();
  label->set_text("x y");
  EXPECT_EQ(label->length(), 3);
  EXPECT_EQ(label->children().size(), 3u);  // the other node and two letters
  // Only the letters are thrown away when the text changes. Other children of the label keep their
  // place under it.
  EXPECT_EQ(other->parent(), label);
  EXPECT_EQ(Node::live_count(), before - 1);
  EXPECT_EQ(label->letter(2)->text(), "y");
}

TEST_F(Labels, ALetterIsDrawnOnlyWhileItAndItsLabelAreVisible) {
  struct Case {
    bool label_visible, letter_visible, drawn;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "label " << c.label_visible << " letter " << c.letter_visible);
    // The label is never put in a scene, so the result depends on the two visible flags alone.
    Label* label = Label::make("ab", "svc_font.ttf", 30);
    label->set_visible(c.label_visible);
    label->letter(1)->set_visible(c.letter_visible);
    EXPECT_EQ(label->letter(1)->drawn(), c.drawn);
    // The first letter is never hidden itself, so it shows that hiding its neighbour has no effect
    // on it and that hiding the label does.
    EXPECT_EQ(label->letter(0)->drawn(), c.label_visible);
  }
}

// ---- skeletons ----

using Skeletons = Services;

Skeleton* mother_in(Scene* scene, float time_scale = 1) {
  Skeleton* s = Skeleton::make("svc_mother.json", "svc_mother.atlas", 1);
  s->set_time_scale(time_scale);
  // The skeleton has to be in the running scene to get node updates, and without those its tracks
  // would stand still.
  scene->add_child(s);
  return s;
}

TEST_F(Skeletons, TheBoxComesFromTheFileAtTheScale) {
  Skeleton* s = Skeleton::make("svc_mother.json", "svc_mother.atlas", 0.5f);
  s->set_position(300, 100);
  const Box b = s->bounding_box();
  // The scale applies to the offset as well as the size: 300 - 100 * 0.5 = 250, while the size
  // goes from 200 by 360 to 100 by 180.
  EXPECT_FLOAT_EQ(b.min_x(), 250);
  EXPECT_FLOAT_EQ(b.min_y(), 100);
  EXPECT_FLOAT_EQ(b.size.width, 100);
  EXPECT_FLOAT_EQ(b.size.height, 180);
}

TEST_F(Skeletons, TrackTimeAdvancesByTheTimeScale) {
  // "walk" lasts 1 s; 60 frames are 1 s.
  struct Case {
    float time_scale;
    bool loop;
    int frames;
    double time;
    bool finished;
  } cases[] = {
      {1, false, 30, 0.5, false}, {1, false, 60, 1.0, true},   {0.2f, false, 60, 0.2, false},
      {0.2f, false, 300, 1.0, true}, {0.2f, true, 600, 2.0, false}, {0, false, 60, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.time_scale << " loop " << c.loop << " frames " << c.frames);
    Skeleton* s = mother_in(scene, c.time_scale);
    s->play(1, "walk", c.loop);
    h.frames(c.frames);
    const Track* t = s->track(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->animation, "walk");
    EXPECT_EQ(t->loop, c.loop);
    EXPECT_NEAR(t->time, c.time, 1e-5);
    EXPECT_EQ(t->finished(), c.finished);
    // Tracks are independent, and playing on track 1 does not create track 0.
    EXPECT_EQ(s->track(0), nullptr);
  }
}

TEST_F(Skeletons, PlayingReplacesWhatTheTrackPlayedAndClearingEmptiesEveryTrack) {
  Skeleton* s = mother_in(scene);
  s->play(0, "walk", true);
  s->play(1, "walk", false);
  h.frames(30);
  s->play(0, "wave", false);
  EXPECT_EQ(s->track(0)->animation, "wave");
  // No frame has run since the call, so the new animation stands at exactly 0, while track 1 keeps
  // the half second it had.
  EXPECT_EQ(s->track(0)->time, 0);
  EXPECT_EQ(s->track(0)->duration, 2.0);
  EXPECT_NEAR(s->track(1)->time, 0.5, 1e-5);
  s->clear_tracks();
  EXPECT_EQ(s->track(0), nullptr);
  EXPECT_EQ(s->track(1), nullptr);
}

TEST_F(Skeletons, AnUnknownAnimationIsLoggedAndIgnored) {
  Skeleton* s = mother_in(scene);
  s->play(1, "walk", true);
  h.frames(30);
  s->play(1, "dance", false);
  // The unknown name is tried on a busy track and on an unused one. The first must go on as
  // before, loop flag and time included, and the second must stay empty.
  s->play(2, "dance", false);
  const Track* t = s->track(1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->animation, "walk");
  EXPECT_TRUE(t->loop);
  EXPECT_NEAR(t->time, 0.5, 1e-5);
  EXPECT_EQ(s->track(2), nullptr);
  const auto logs = h.records().find("log", "skeleton");
  ASSERT_EQ(logs.size(), 2u);
  // The message is the second argument. It has to name both the animation asked for and the
  // skeleton file, so that the log alone is enough to find the wrong name.
  EXPECT_NE(logs[0].args.at(1).find("\"dance\""), std::string::npos) << logs[0].args.at(1);
  EXPECT_NE(logs[0].args.at(1).find("svc_mother.json"), std::string::npos) << logs[0].args.at(1);
}

TEST_F(Skeletons, SetupPoseResets) {
  // The two colours differ in all four channels, so a reset that restored just some of them would
  // fail.
  const SlotColor setup{10, 20, 30, 255}, changed{255, 0, 0, 0};
  struct Case {
    const char* what;
    // The three resets share one signature, so a pointer to member lets the same steps run for
    // each of them.
    void (Skeleton::*reset)();
    bool bones_at_setup;
    SlotColor eyes;
  } cases[] = {
      {"bones", &Skeleton::reset_bones, true, changed},
      {"slots", &Skeleton::reset_slots, false, setup},
      {"whole skeleton", &Skeleton::reset_pose, true, setup},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Skeleton* s = mother_in(scene);
    Slot* eyes = s->find_slot("eyes");
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->color(), setup);
    s->play(0, "walk", true);
    // A few frames of the animation move the bones off the setup pose. Without them a reset of the
    // bones would have nothing to undo and the check would prove nothing.
    h.frames(5);
    EXPECT_FALSE(s->bones_at_setup());
    eyes->set_color(changed);
    (s->*c.reset)();
    EXPECT_EQ(s->bones_at_setup(), c.bones_at_setup);
    EXPECT_EQ(eyes->color(), c.eyes);
    EXPECT_EQ(s->track(0)->animation, "walk");  // the tracks play on
  }
  // An unknown slot name gives null and no placeholder, unlike a missing asset.
  EXPECT_EQ(mother_in(scene)->find_slot("mouth"), nullptr);
}

// ---- particles ----

using ParticleSystems = Services;

TEST_F(ParticleSystems, ActiveForTheirCatalogueLengthAndKeptInTheScene) {
  struct Case {
    const char* file;
    int frames;
    bool active;
  } cases[] = {{"svc_burst.plist", 59, true}, {"svc_burst.plist", 60, false}, {"svc_endless.plist", 600, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " after " << c.frames << " frames");
    Particles* p = Particles::make(c.file);
    scene->add_child(p, 5000);
    // The burst lasts 1 s, so it is active after 59 frames and no longer after 60.
    h.frames(c.frames);
    EXPECT_EQ(p->active(), c.active);
    // A system that has run out stays a child of the scene, so whoever added it must remove it if
    // it should go.
    EXPECT_EQ(p->parent(), scene);
  }
}

// ---- placeholders for assets the catalogue lacks ----

using Placeholders = Services;

TEST_F(Placeholders, MissingAssetsAreReportedAndGiveEmptyWorkingNodes) {
  struct Case {
    const char* what;
    std::function<Node*()> make;
    const char* kind;
    const char* name;
  } cases[] = {
      {"particles", [] { return Particles::make("svc_none.plist"); }, "particle", "svc_none.plist"},
      {"progress bar", [] { return ProgressBar::make("svc_none.png"); }, "picture", "svc_none.png"},
      {"label font", [] { return Label::make("ok", "svc_none.otf", 20); }, "font", "svc_none.otf"},
      {"skeleton", [] { return Skeleton::make("svc_none.json", "svc_mother.atlas", 1); }, "skeleton",
       "svc_none.json"},
      {"atlas", [] { return Skeleton::make("svc_mother.json", "svc_none.atlas", 1); }, "atlas", "svc_none.atlas"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine begins with no missing-asset records, so the one found below belongs to this
    // case. In the skeleton and atlas cases the other of the two files is listed, which keeps the
    // count at one.
    Harness fresh;
    add_test_assets();
    Node* n = c.make();
    ASSERT_NE(n, nullptr);
    const auto missing = fresh.records().of_kind("missing_asset");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].name, c.name);
    EXPECT_EQ(missing[0].args, std::vector<std::string>{c.kind});
    // The zero size is expected just for a missing particle file, picture or skeleton file. With
    // only the atlas missing, the skeleton file is still there to be read.
    if (std::string(c.kind) != "atlas" && std::string(c.kind) != "font") {
      EXPECT_EQ(n->content_size(), (Size{0, 0}));
    }
  }
  // The placeholders still do their work.
  Harness fresh;
  Particles* p = Particles::make("svc_none.plist");
  EXPECT_FALSE(p->active());
  Label* l = Label::make("ok", "svc_none.otf", 20);
  // Letters are made from the text even when the font is missing, so code that walks over them by
  // index keeps working.
  EXPECT_EQ(l->letter(1)->text(), "k");
  Skeleton* s = Skeleton::make("svc_none.json", "svc_none.atlas", 1);
  s->play(0, "walk", true);
  // A placeholder skeleton knows no animations, so the play is ignored and the track stays null.
  EXPECT_EQ(s->track(0), nullptr);
}

// ---- the random source ----

std::vector<std::uint32_t> draw(int n) {
  std::vector<std::uint32_t> v;
  // Each draw moves the source on, so two equal lists mean the same starting state and not merely
  // the same source.
  for (int i = 0; i < n; ++i) v.push_back(arc4random());
  return v;
}

TEST(RandomSource, ASeedRepeatsItsSequence) {
  Harness h;
  // Drawn before any seeding, to catch the state a new harness leaves the source in.
  const auto fresh = draw(8);
  random_seed(0);
  EXPECT_EQ(draw(8), fresh);  // the fresh state is seed 0
  random_seed(42);
  const auto a = draw(8);
  random_seed(42);
  EXPECT_EQ(draw(8), a);
  random_seed(43);
  EXPECT_NE(draw(8), a);
  // The source was last seeded with 43, so getting the first list again shows that a new harness
  // resets it.
  Harness reset;
  EXPECT_EQ(draw(8), fresh);
  // Masked as the game masks them, the values are not stuck.
  std::vector<int> seen(8);
  // 800 draws over 8 values average 100 each, so a floor of 50 leaves wide room. The draws follow
  // a fixed seed, so the outcome is the same on every run.
  for (int i = 0; i < 800; ++i) ++seen[arc4random() & 7];
  for (int count : seen) EXPECT_GT(count, 50);
}

TEST(RandomSource, ReplacedByAFunctionOrAFixedSequence) {
  Harness h;
  // Shared by reference with the function below, which returns the value and then raises it: 100,
  // 101, 102.
  std::uint32_t n = 100;
  struct Case {
    const char* what;
    std::function<void()> replace;
    std::vector<std::uint32_t> draws;
  } cases[] = {
      {"function", [&n] { random_use([&n] { return n++; }); }, {100, 101, 102}},
      {"sequence", [] { random_use_sequence({7, 3}); }, {7, 3, 7, 3, 7}},
      {"empty sequence", [] { random_use_sequence({}); }, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each replacement takes over from the one before. The sequence 7, 3 starts again when used
    // up, so five draws give 7, 3, 7, 3, 7, and an empty sequence gives zeros.
    c.replace();
    EXPECT_EQ(draw(static_cast<int>(c.draws.size())), c.draws);
  }
  // An empty function goes back to the generator where it left off.
  random_seed(9);
  const auto expected = draw(2);
  random_seed(9);
  draw(1);
  // The generator has given one value by now. The draw from the fixed sequence does not move it,
  // so once the sequence is removed the next value is the second of seed 9.
  random_use_sequence({5});
  EXPECT_EQ(arc4random(), 5u);
  random_use(nullptr);
  EXPECT_EQ(arc4random(), expected[1]);
}

}  // namespace
