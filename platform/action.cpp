/*
 * Builds actions as flat step programs and runs them over a parallel array of slots, where slot i
 * holds the state of step i. The factories in `act` go through Builder, which copies parts into
 * their composite. A run must go through run_begin, which takes start values, before run_step
 * walks the program from step 0. Time a step does not use is returned up the walk, so the next
 * part gets it within the same call. update_rare sets the node for the timed kinds the inline
 * update leaves out, and SlotStore hands out the slot ranges.
 */
#include "platform/action.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

#include "platform/action_run.h"
#include "platform/node.h"

namespace platform {

Action::Action() = default;
Action::~Action() = default;

// The first step is the head of the program, so its stored duration already covers every part
// below it.
double Action::duration() const { return steps_.empty() ? 0 : steps_.front().duration; }

namespace detail {

// Makes descriptions: a leaf is one step; a composite is its own step followed by copies of its
// parts' programs.
struct Builder {
  template <class A = Action>
  static std::shared_ptr<A> leaf(Step step) {
    auto a = std::make_shared<A>();
    a->steps_.push_back(step);
    return a;
  }

  template <class A = Action>
  static std::shared_ptr<A> composite(Step head, const std::vector<const Action*>& parts) {
    auto a = std::make_shared<A>();
    a->steps_.push_back(head);
    for (const Action* part : parts) append(*a, *part);
    // Written last because it counts the copied steps: a sequence of two leaves gets size 3.
    // Walker::next relies on it to jump from one part to the following one.
    a->steps_.front().size = static_cast<std::uint32_t>(a->steps_.size());
    return a;
  }

  static Act call(std::function<void()> fn) {
    auto a = leaf(Step{.kind = StepKind::call});
    // The step's count stays 0, the index of this function in the leaf's own list; append shifts
    // it when the leaf is copied into a composite.
    a->functions_.push_back(std::move(fn));
    return a;
  }

  static TimedAct animate(std::vector<AnimationFrame> frames, bool restore) {
    double d = 0;
    for (const auto& f : frames) d += f.delay;
    auto a = leaf<TimedAction>(Step{.kind = StepKind::animate, .flag = restore, .duration = d});
    a->animations_.push_back(std::move(frames));
    return a;
  }

 private:
  // Copies a part's program behind what is already there. Step sizes are relative and stay valid,
  // but indexes into the function and animation lists must move by what `to` held before: a call
  // with index 0 copied into a program with one function gets index 1.
  static void append(Action& to, const Action& part) {
    const auto functions = static_cast<std::uint32_t>(to.functions_.size());
    const auto animations = static_cast<std::uint32_t>(to.animations_.size());
    for (Step s : part.steps_) {
      if (s.kind == StepKind::call) s.count += functions;
      if (s.kind == StepKind::animate) s.count += animations;
      to.steps_.push_back(s);
    }
    to.functions_.insert(to.functions_.end(), part.functions_.begin(), part.functions_.end());
    to.animations_.insert(to.animations_.end(), part.animations_.begin(), part.animations_.end());
  }
};

namespace {

// The pictures animations give back at their end, numbered so that a slot can hold one.
class PictureNumbers {
 public:
  // One table for all runs. Entries are never removed, so a number kept in a slot stays valid.
  static PictureNumbers& get() {
    static PictureNumbers numbers;
    return numbers;
  }
  std::uint32_t number(const std::string& picture) {
    auto [it, added] = numbers_.try_emplace(picture, static_cast<std::uint32_t>(names_.size()));
    // Points at the key inside the map; an unordered_map does not move its elements when it
    // rehashes, so the pointer holds as the table grows.
    if (added) names_.push_back(&it->first);
    return it->second;
  }
  const std::string& name(std::uint32_t number) const { return *names_[number]; }

 private:
  std::unordered_map<std::string, std::uint32_t> numbers_;
  std::vector<const std::string*> names_;
};

double eased(const Step& s, double t) {
  switch (s.curve) {
    case Curve::back_in: return ease::back_in(t);
    case Curve::back_out: return ease::back_out(t);
    case Curve::back_in_out: return ease::back_in_out(t);
    case Curve::elastic_out: return ease::elastic_out(t, s.p[0]);
  }
  return t;
}

// Stands for "no frame shown yet" in an animate slot. It matches no frame index, so the first
// update sets a picture.
constexpr std::uint32_t kNone = 0xffffffffu;

// Walks a run's program over its slots. Composites call their parts; every other step is a
// switch case, so a step of a run is one walk down its program.
struct Walker {
  const Action& action;
  const Step* steps;
  Slot* s;
  Node* node;

  // The flag lives in slot 0 whatever step is being walked. Composites test it after each nested
  // step, before they touch their own state again, because a called function may have stopped the
  // run.
  bool stopped() const { return s[0].stopped; }

  // The part after `c` among the parts of a composite.
  std::uint32_t next(std::uint32_t c) const { return c + steps[c].size; }

  // The timed step that a step of the whole run would reach and only update, if there is one.
  std::uint32_t current() const {
    // Goes down from the root through the one part in progress at each level.
    std::uint32_t i = 0;
    for (;;) {
      const Step& st = steps[i];
      switch (st.kind) {
        case StepKind::sequence:
          if (s[i].n >= st.count || !s[i].started) return kNoStep;
          i = s[i].at;
          break;
        case StepKind::repeat:
          // A repeat that has made all its runs (none, for a count of 0) holds no begun part.
          if (s[i].n >= st.count) return kNoStep;
          i = i + 1;
          break;
        case StepKind::repeat_forever:
          // A part without length begins its next run in the next pass.
          if (s[i].n != 0) return kNoStep;
          i = i + 1;
          break;
        // Several parts of a spawn can need the time at once, so no single step can stand for the
        // run.
        case StepKind::spawn:
        case StepKind::show:
        case StepKind::hide:
        case StepKind::place:
        case StepKind::flip_x:
        case StepKind::flip_y:
        case StepKind::call:
          return kNoStep;
        // An ease is itself the answer, not the step inside it: the ease's slot counts the time,
        // and the inner step is only given the bent fraction.
        default:
          return i;
      }
    }
  }

  // Resets step i and whatever starts with it. Repeats call this again for each run, so a repeated
  // move_by sets off from where the node is by then.
  void begin(std::uint32_t i) {
    const Step& st = steps[i];
    Slot& sl = s[i];
    switch (st.kind) {
      case StepKind::show:
      case StepKind::hide:
      case StepKind::place:
      case StepKind::flip_x:
      case StepKind::flip_y:
      case StepKind::call:
        return;
      case StepKind::sequence:
        // Its first part starts with it, as the parts of a spawn or a repeat do.
        sl.n = 0;
        sl.at = i + 1;
        sl.started = st.count > 0;
        if (sl.started) begin(i + 1);
        return;
      case StepKind::spawn:
        for (std::uint32_t k = 0, c = i + 1; k < st.count; ++k, c = next(c)) {
          // A spawn inside a repeat still has the flags of its previous run here; left set, its
          // parts would be skipped.
          s[c].done = false;
          begin(c);
        }
        return;
      case StepKind::repeat:
        sl.n = 0;
        if (st.count > 0) begin(i + 1);
        return;
      case StepKind::repeat_forever:
        sl.n = 0;
        begin(i + 1);
        return;
      default:
        sl.elapsed = 0;
        take_start_values(i);
        return;
    }
  }

  void take_start_values(std::uint32_t i) {
    const Step& st = steps[i];
    Slot& sl = s[i];
    switch (st.kind) {
      case StepKind::displace: {
        const Vec2 p = node->position();
        sl.v[0] = p.x, sl.v[1] = p.y;
        // Both forms are reduced to a change from the start: at x 10, a move to 30 stores 20 and a
        // move by 30 stores 30.
        sl.v[2] = st.flag ? static_cast<double>(st.p[0]) - p.x : st.p[0];
        sl.v[3] = st.flag ? static_cast<double>(st.p[1]) - p.y : st.p[1];
        // Starting from the present position keeps the first update from seeing a move made by
        // someone else.
        sl.written[0] = p.x, sl.written[1] = p.y;
        return;
      }
      case StepKind::scale_to:
        sl.v[0] = node->scale_x(), sl.v[1] = node->scale_y();
        return;
      case StepKind::rotate_to: {
        const double start = node->rotation();
        // fmod keeps the sign, giving a value between -360 and 360; the two corrections bring it
        // within half a turn, so the node turns the short way. From 350 to 10: -340 becomes 20.
        double diff = std::fmod(static_cast<double>(st.p[0]) - start, 360.0);
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        sl.v[0] = start, sl.v[1] = diff;
        return;
      }
      case StepKind::rotate_by:
        sl.v[0] = node->rotation();
        return;
      case StepKind::fade_to:
        sl.v[0] = node->opacity();
        return;
      case StepKind::tint_to: {
        const Color3 c = node->color();
        sl.v[0] = c.r, sl.v[1] = c.g, sl.v[2] = c.b;
        return;
      }
      case StepKind::blink:
        // Kept so that the end of the blink, or an early stop, can give the node back the
        // visibility it had.
        sl.v[0] = node->visible() ? 1 : 0;
        return;
      case StepKind::animate: {
        auto* sprite = dynamic_cast<Sprite*>(node);
        // update_rare tests this before its static_cast; on a node that is not a sprite the
        // animation just lets its time pass.
        sl.v[0] = sprite ? 1 : 0;
        sl.n = kNone;
        if (sprite) sl.at = PictureNumbers::get().number(sprite->picture());
        return;
      }
      case StepKind::eased:
        // The inner step takes its start values together with the ease. Its own elapsed time stays
        // 0 from then on.
        begin(i + 1);
        return;
      default:
        return;
    }
  }

  // Advances step i by dt and returns the time it did not need, or -1 while it is unfinished or
  // the run was stopped. Exactly 0 means finished. Instant steps take no time and return dt whole.
  double step(std::uint32_t i, double dt) {
    const Step& st = steps[i];
    Slot& sl = s[i];
    switch (st.kind) {
      case StepKind::show: node->set_visible(true); return dt;
      case StepKind::hide: node->set_visible(false); return dt;
      case StepKind::place: node->set_position(st.p[0], st.p[1]); return dt;
      case StepKind::flip_x: node->set_flip_x(st.flag); return dt;
      case StepKind::flip_y: node->set_flip_y(st.flag); return dt;
      case StepKind::call: {
        const auto& fn = action.function(st.count);
        if (fn) fn();
        return dt;
      }
      case StepKind::sequence:
        // Several parts can end within one call: with parts of 0.1 and 0.5 seconds and a dt of
        // 0.25, the first leaves 0.15 and the second goes on with that. An empty sequence returns
        // dt untouched.
        while (sl.n < st.count) {
          const std::uint32_t c = sl.at;
          // A later part begins only once the one before has ended, so its start values include
          // what that part did to the node.
          if (!sl.started) {
            begin(c);
            sl.started = true;
          }
          const double left = step(c, dt);
          if (stopped() || left < 0) return -1;
          dt = left;
          ++sl.n;
          sl.at = next(c);
          sl.started = false;
        }
        return dt;
      case StepKind::spawn: {
        // The spawn ends with its last part, so the smallest rest counts. Parts of 0.2 and 0.5
        // seconds stepped by 0.3 twice: the first ends in the first call, the second ends in the
        // second call with 0.1 left, and 0.1 is returned.
        double least_left = dt;
        bool all_done = true;
        for (std::uint32_t k = 0, c = i + 1; k < st.count; ++k, c = next(c)) {
          if (s[c].done) continue;
          const double left = step(c, dt);
          if (stopped()) return -1;
          if (left < 0) {
            all_done = false;
          } else {
            s[c].done = true;
            least_left = std::min(least_left, left);
          }
        }
        return all_done ? least_left : -1;
      }
      case StepKind::repeat:
        // With no runs to make, the part was never begun and must not be stepped.
        if (st.count == 0) return dt;
        for (;;) {
          const double left = step(i + 1, dt);
          if (stopped() || left < 0) return -1;
          // The rest of a finished run goes into the next one in the same call, so a repeat of a
          // part without length makes all its runs at once.
          if (++sl.n >= st.count) return left;
          begin(i + 1);
          dt = left;
        }
      case StepKind::repeat_forever:
        if (sl.n != 0) {
          sl.n = 0;
          begin(i + 1);
        }
        for (;;) {
          const double left = step(i + 1, dt);
          if (stopped() || left < 0) return -1;
          // A part without length runs once a frame, not endlessly within one; its next run
          // starts in the next pass, which is when it takes its start values.
          if (steps[i + 1].duration <= 0) {
            sl.n = 1;
            return -1;
          }
          begin(i + 1);
          dt = left;
        }
      default:
        sl.elapsed += dt;
        // A step without length ends the first time it is stepped. Its elapsed time is then just
        // dt, which is handed back whole.
        if (st.duration <= 0 || sl.elapsed >= st.duration) {
          // Passing exactly 1 rather than a computed fraction makes lerp return the end value
          // itself, without rounding.
          update(i, 1.0);
          return st.duration <= 0 ? sl.elapsed : sl.elapsed - st.duration;
        }
        update(i, sl.elapsed / st.duration);
        return -1;
    }
  }

  void update(std::uint32_t i, double t) { update_timed(action, steps, s, node, i, t); }

  // Goes down only into parts that have begun and not ended, looking for a blink to undo. A part
  // not yet begun has no start values from this run, and a finished blink has already restored the
  // visibility.
  void stop_early(std::uint32_t i) {
    const Step& st = steps[i];
    const Slot& sl = s[i];
    switch (st.kind) {
      case StepKind::blink:
        node->set_visible(sl.v[0] != 0);
        return;
      case StepKind::sequence:
        if (sl.n < st.count && sl.started) stop_early(sl.at);
        return;
      case StepKind::spawn:
        for (std::uint32_t k = 0, c = i + 1; k < st.count; ++k, c = next(c))
          if (!s[c].done) stop_early(c);
        return;
      case StepKind::repeat:
        if (sl.n < st.count) stop_early(i + 1);
        return;
      case StepKind::repeat_forever:
        // While n is 1 the part has ended and waits to begin again, so there is nothing to undo.
        if (sl.n == 0) stop_early(i + 1);
        return;
      case StepKind::eased:
        stop_early(i + 1);
        return;
      default:
        return;
    }
  }
};

Walker walker(const RunView& run) { return Walker{*run.action, run.steps, run.slots, run.node}; }

}  // namespace

void update_rare(const Action& action, const Step* steps, Slot* s, Node* node, std::uint32_t i, double t) {
  const Step& st = steps[i];
  Slot& sl = s[i];
  switch (st.kind) {
    case StepKind::tint_to:
      // channel clamps to 0 to 255, which matters under an ease whose fraction leaves the range 0
      // to 1.
      node->set_color({channel(sl.v[0], st.p[0], t), channel(sl.v[1], st.p[1], t), channel(sl.v[2], st.p[2], t)});
      return;
    case StepKind::blink: {
      const bool was_visible = sl.v[0] != 0;
      if (t >= 1 || st.count == 0) {
        node->set_visible(was_visible);
        return;
      }
      // Each blink is hidden for the first half of its slice and visible for the second. With 2
      // blinks the slice is 0.5: t 0.1 is hidden, 0.3 visible, 0.6 hidden again.
      const double slice = 1.0 / st.count;
      node->set_visible(std::fmod(t, slice) > slice / 2);
      return;
    }
    case StepKind::animate: {
      const auto& frames = action.frames(st.count);
      if (sl.v[0] == 0 || frames.empty()) return;
      auto* sprite = static_cast<Sprite*>(node);
      // Without restore the code below runs at the end too, and the last picture stays.
      if (t >= 1 && st.flag) {
        sprite->set_picture(PictureNumbers::get().name(sl.at));
        return;
      }
      const double at = t * st.duration;
      // Finds the last frame whose start is not after `at`. With delays 0.1, 0.2 and 0.1 the
      // frames start at 0, 0.1 and 0.3, so 0.25 gives index 1. A negative time from an ease
      // matches none and keeps frame 0.
      std::uint32_t index = 0;
      double edge = 0;
      for (std::size_t k = 0; k < frames.size(); ++k) {
        if (at >= edge) index = static_cast<std::uint32_t>(k);
        edge += frames[k].delay;
      }
      // The picture is set only when the frame changes, not on every update.
      if (index != sl.n) {
        sl.n = index;
        sprite->set_picture(frames[index].picture);
      }
      return;
    }
    case StepKind::eased:
      update_timed(action, steps, s, node, i + 1, t >= 1 ? 1.0 : eased(st, t));
      return;
    default:
      return;
  }
}

void run_begin(const RunView& run) { walker(run).begin(0); }
double run_step(const RunView& run, double dt, std::uint32_t& current) {
  Walker w = walker(run);
  const double left = w.step(0, dt);
  // Worked out after the walk, because the step may have moved on to another part. A run that has
  // finished or was stopped has no step to go straight to.
  current = left < 0 && !run.stopped() ? w.current() : kNoStep;
  return left;
}
void run_stop_early(const RunView& run) { walker(run).stop_early(0); }

// Tries a freed range of exactly this size, then an allocation of its own for a long range, then
// the block being filled. A reused range is not cleared, and beginning a run does not reset
// `stopped`, so slot 0's flag has to be false before the run is stepped.
Slot* SlotStore::take(std::uint32_t count) {
  if (count < free_.size() && !free_[count].empty()) {
    Slot* s = free_[count].back();
    free_[count].pop_back();
    return s;
  }
  if (count > kBlock) {
    large_.push_back(std::make_unique<Slot[]>(count));
    return large_.back().get();
  }
  // A range must be contiguous, so one that does not fit goes to the next block: with 4090 used,
  // 10 more would reach 4100, past 4096. The slots left over stay unused until clear.
  if (block_ < blocks_.size() && used_ + count > kBlock) {
    ++block_;
    used_ = 0;
  }
  // Growing this vector moves only the owning pointers; the slots handed out stay in place.
  if (block_ == blocks_.size()) blocks_.push_back(std::make_unique<Slot[]>(kBlock));
  Slot* s = blocks_[block_].get() + used_;
  used_ += count;
  return s;
}

// The count must be the one given to take, since it decides between freeing a long range and the
// list a short one joins.
void SlotStore::give_back(Slot* slots, std::uint32_t count) {
  if (count > kBlock) {
    std::erase_if(large_, [slots](const std::unique_ptr<Slot[]>& p) { return p.get() == slots; });
    return;
  }
  if (free_.size() <= count) free_.resize(count + 1);
  free_[count].push_back(slots);
}

// Ranges still held become invalid: long ones are freed and block slots are handed out anew.
void SlotStore::clear() {
  block_ = 0;
  used_ = 0;
  large_.clear();
  // Blocks are filled from the start again, so a range left in these lists could be given out
  // twice.
  for (auto& f : free_) f.clear();
}

}  // namespace detail

using detail::Builder;
using detail::Step;
using detail::StepKind;

namespace ease {
constexpr double kOvershoot = 1.70158;

// Dips below 0 before it rises, until t is about 0.63: at 0.5 it gives about -0.088.
double back_in(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The mirror of back_in, equal to 1 - back_in(1 - t), so it passes 1 before settling: at 0.5 it
// gives about 1.088.
double back_out(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  t -= 1;
  return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

double back_in_out(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const double s = kOvershoot * 1.525;
  // Doubling t gives each half its own curve, squeezed to half height. They meet at 0.5, where the
  // second branch gives -1 / 2 + 1 = 0.5.
  t *= 2;
  if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

double elastic_out(double t, double period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // A quarter period of shift makes the sine -1 at t = 0, so the formula starts at 0 and joins the
  // fixed end value. The period is a divisor and must not be 0.
  const double s = period / 4;
  return std::pow(2.0, -10 * t) * std::sin((t - s) * std::numbers::pi * 2 / period) + 1;
}
}  // namespace ease

namespace act {

namespace {
// Drops null entries, so the count stored in a composite matches the parts really copied. The
// pointers are borrowed: `v` must outlive the result.
std::vector<const Action*> present(const std::vector<Act>& v) {
  std::vector<const Action*> out;
  for (const auto& a : v)
    if (a) out.push_back(a.get());
  return out;
}

Act instant(StepKind kind, Vec2 p = {}, bool flag = false) {
  return Builder::leaf(Step{.kind = kind, .flag = flag, .p = {p.x, p.y, 0}});
}

TimedAct timed(StepKind kind, float seconds, float a = 0, float b = 0, float c = 0) {
  return Builder::leaf<TimedAction>(Step{.kind = kind, .duration = seconds, .p = {a, b, c}});
}

// Moves and jumps share this one kind of step. A negative number of jumps becomes 0, which means
// no lift.
TimedAct displace(float seconds, bool to_target, Vec2 goal, float height, int jumps) {
  return Builder::leaf<TimedAction>(Step{.kind = StepKind::displace,
                                         .flag = to_target,
                                         .count = static_cast<std::uint32_t>(std::max(jumps, 0)),
                                         .duration = seconds,
                                         .p = {goal.x, goal.y, height}});
}

TimedAct eased(const TimedAct& inner, detail::Curve curve, float period = 0) {
  // A null inner gives a null ease, which sequence and spawn then leave out.
  if (!inner) return nullptr;
  return Builder::composite<TimedAction>(
      Step{.kind = StepKind::eased, .curve = curve, .duration = inner->duration(), .p = {period, 0, 0}}, {inner.get()});
}
}  // namespace

TimedAct delay(float seconds) { return timed(StepKind::delay, seconds); }

Act sequence(std::vector<Act> steps) {
  const auto parts = present(steps);
  double d = 0;
  // One endless part makes the whole sum infinite.
  for (const Action* a : parts) d += a->duration();
  return Builder::composite(
      Step{.kind = StepKind::sequence, .count = static_cast<std::uint32_t>(parts.size()), .duration = d}, parts);
}

Act spawn(std::vector<Act> steps) {
  const auto parts = present(steps);
  double d = 0;
  for (const Action* a : parts) d = std::max(d, a->duration());
  return Builder::composite(
      Step{.kind = StepKind::spawn, .count = static_cast<std::uint32_t>(parts.size()), .duration = d}, parts);
}

Act repeat(Act action, unsigned times) {
  if (!action) return nullptr;
  // Zero runs are handled apart because infinity times 0 is not a number.
  const double d = times == 0 ? 0 : action->duration() * times;
  return Builder::composite(Step{.kind = StepKind::repeat, .count = times, .duration = d}, {action.get()});
}

Act repeat_forever(Act action) {
  if (!action) return nullptr;
  // Being infinite, the duration never counts as zero length when this is nested in another
  // repeat_forever.
  return Builder::composite(Step{.kind = StepKind::repeat_forever, .duration = INFINITY}, {action.get()});
}

Act show() { return instant(StepKind::show); }
Act hide() { return instant(StepKind::hide); }
Act place(Vec2 p) { return instant(StepKind::place, p); }
Act flip_x(bool f) { return instant(StepKind::flip_x, {}, f); }
Act flip_y(bool f) { return instant(StepKind::flip_y, {}, f); }
Act call(std::function<void()> fn) { return Builder::call(std::move(fn)); }

TimedAct move_to(float s, Vec2 target) { return displace(s, true, target, 0, 0); }
TimedAct move_by(float s, Vec2 delta) { return displace(s, false, delta, 0, 0); }
TimedAct jump_to(float s, Vec2 target, float height, int jumps) { return displace(s, true, target, height, jumps); }
TimedAct jump_by(float s, Vec2 delta, float height, int jumps) { return displace(s, false, delta, height, jumps); }
TimedAct scale_to(float s, float scale) { return timed(StepKind::scale_to, s, scale, scale); }
TimedAct scale_to(float s, float sx, float sy) { return timed(StepKind::scale_to, s, sx, sy); }
TimedAct rotate_to(float s, float deg) { return timed(StepKind::rotate_to, s, deg); }
TimedAct rotate_by(float s, float deg) { return timed(StepKind::rotate_by, s, deg); }
// Only the end value is fixed; the fade starts from the opacity the node has when the step begins.
TimedAct fade_in(float s) { return timed(StepKind::fade_to, s, 255); }
TimedAct fade_out(float s) { return timed(StepKind::fade_to, s, 0); }
TimedAct fade_to(float s, std::uint8_t o) { return timed(StepKind::fade_to, s, o); }
TimedAct tint_to(float s, Color3 c) { return timed(StepKind::tint_to, s, c.r, c.g, c.b); }
TimedAct blink(float s, int blinks) {
  return Builder::leaf<TimedAction>(
      Step{.kind = StepKind::blink, .count = static_cast<std::uint32_t>(std::max(blinks, 0)), .duration = s});
}
TimedAct animate(std::vector<AnimationFrame> frames, bool restore) {
  return Builder::animate(std::move(frames), restore);
}

TimedAct ease_back_in(TimedAct inner) { return eased(inner, detail::Curve::back_in); }
TimedAct ease_back_out(TimedAct inner) { return eased(inner, detail::Curve::back_out); }
TimedAct ease_back_in_out(TimedAct inner) { return eased(inner, detail::Curve::back_in_out); }
TimedAct ease_elastic_out(TimedAct inner, float period) { return eased(inner, detail::Curve::elastic_out, period); }

}  // namespace act
}  // namespace platform
