#include "platform/action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/node.h"

namespace platform {

void Action::start(Node* target, const bool* stopped) {
  target_ = target;
  stopped_ = stopped;
}

void TimedAction::start(Node* target, const bool* stopped) {
  Action::start(target, stopped);
  elapsed_ = 0;
  begin();
}

double TimedAction::step(double dt) {
  elapsed_ += dt;
  if (duration_ <= 0 || elapsed_ >= duration_) {
    update(1.0);
    return duration_ <= 0 ? elapsed_ : elapsed_ - duration_;
  }
  update(elapsed_ / duration_);
  return -1;
}

namespace {

template <class Derived, class Base = Action>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Action> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

template <class Derived>
using TimedBase = Cloneable<Derived, TimedAction>;

// Instant steps run once when reached and leave all of the time to what follows.
class Instant : public Cloneable<Instant> {
 public:
  explicit Instant(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  double step(double dt) override {
    fn_(target_);
    return dt;
  }

 private:
  std::function<void(Node*)> fn_;
};

class Delay : public TimedBase<Delay> {
 public:
  using Cloneable::Cloneable;
  void update(double) override {}
};

std::vector<std::unique_ptr<Action>> clone_all(const std::vector<std::unique_ptr<Action>>& v) {
  std::vector<std::unique_ptr<Action>> out;
  out.reserve(v.size());
  for (const auto& a : v) out.push_back(a->clone());
  return out;
}

std::vector<std::unique_ptr<Action>> take(const std::vector<Act>& v) {
  std::vector<std::unique_ptr<Action>> out;
  for (const auto& a : v)
    if (a) out.push_back(a->clone());
  return out;
}

class Sequence : public Action {
 public:
  explicit Sequence(std::vector<std::unique_ptr<Action>> steps) : steps_(std::move(steps)) {}
  Sequence(const Sequence& o) : Action(o), steps_(clone_all(o.steps_)) {}
  std::unique_ptr<Action> clone() const override { return std::make_unique<Sequence>(*this); }
  double duration() const override {
    double d = 0;
    for (const auto& s : steps_) d += s->duration();
    return d;
  }
  void start(Node* target, const bool* stopped) override {
    Action::start(target, stopped);
    index_ = 0;
    current_started_ = false;
  }
  double step(double dt) override {
    while (index_ < steps_.size()) {
      Action& s = *steps_[index_];
      if (!current_started_) {
        s.start(target_, stopped_);
        current_started_ = true;
      }
      const double left = s.step(dt);
      if (stopped() || left < 0) return -1;
      dt = left;
      ++index_;
      current_started_ = false;
    }
    return dt;
  }
  void stop_early() override {
    if (index_ < steps_.size() && current_started_) steps_[index_]->stop_early();
  }

 private:
  std::vector<std::unique_ptr<Action>> steps_;
  std::size_t index_ = 0;
  bool current_started_ = false;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::vector<std::unique_ptr<Action>> steps)
      : steps_(std::move(steps)), done_(steps_.size(), false) {}
  Spawn(const Spawn& o) : Action(o), steps_(clone_all(o.steps_)), done_(o.done_) {}
  std::unique_ptr<Action> clone() const override { return std::make_unique<Spawn>(*this); }
  double duration() const override {
    double d = 0;
    for (const auto& s : steps_) d = std::max(d, s->duration());
    return d;
  }
  void start(Node* target, const bool* stopped) override {
    Action::start(target, stopped);
    std::fill(done_.begin(), done_.end(), false);
    for (auto& s : steps_) s->start(target, stopped);
  }
  double step(double dt) override {
    double least_left = dt;
    bool all_done = true;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      if (done_[i]) continue;
      const double left = steps_[i]->step(dt);
      if (stopped()) return -1;
      if (left < 0) {
        all_done = false;
      } else {
        done_[i] = true;
        least_left = std::min(least_left, left);
      }
    }
    return all_done ? least_left : -1;
  }
  void stop_early() override {
    for (std::size_t i = 0; i < steps_.size(); ++i)
      if (!done_[i]) steps_[i]->stop_early();
  }

 private:
  std::vector<std::unique_ptr<Action>> steps_;
  std::vector<bool> done_;
};

class Repeat : public Action {
 public:
  Repeat(std::unique_ptr<Action> inner, unsigned times) : inner_(std::move(inner)), times_(times) {}
  Repeat(const Repeat& o) : Action(o), inner_(o.inner_->clone()), times_(o.times_) {}
  std::unique_ptr<Action> clone() const override { return std::make_unique<Repeat>(*this); }
  double duration() const override { return times_ == 0 ? 0 : inner_->duration() * times_; }
  void start(Node* target, const bool* stopped) override {
    Action::start(target, stopped);
    done_ = 0;
    if (times_ > 0) inner_->start(target, stopped);
  }
  double step(double dt) override {
    if (times_ == 0) return dt;
    for (;;) {
      const double left = inner_->step(dt);
      if (stopped() || left < 0) return -1;
      if (++done_ >= times_) return left;
      inner_->start(target_, stopped_);
      dt = left;
    }
  }
  void stop_early() override {
    if (done_ < times_) inner_->stop_early();
  }

 private:
  std::unique_ptr<Action> inner_;
  unsigned times_;
  unsigned done_ = 0;
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {}
  RepeatForever(const RepeatForever& o) : Action(o), inner_(o.inner_->clone()) {}
  std::unique_ptr<Action> clone() const override { return std::make_unique<RepeatForever>(*this); }
  double duration() const override { return INFINITY; }
  void start(Node* target, const bool* stopped) override {
    Action::start(target, stopped);
    inner_->start(target, stopped);
  }
  double step(double dt) override {
    for (;;) {
      const double left = inner_->step(dt);
      if (stopped() || left < 0) return -1;
      inner_->start(target_, stopped_);
      // An inner action without length runs once a frame, not endlessly within one.
      if (inner_->duration() <= 0) return -1;
      dt = left;
    }
  }
  void stop_early() override { inner_->stop_early(); }

 private:
  std::unique_ptr<Action> inner_;
};

// Moves and jumps add the change since their previous update to wherever the node is now, so
// they combine with one another and with direct placement. Undisturbed, they land exactly.
class Displace : public TimedBase<Displace> {
 public:
  Displace(double duration, bool absolute, Vec2 goal, float height, int jumps)
      : Cloneable(duration), absolute_(absolute), goal_(goal), height_(height), jumps_(jumps) {}
  void begin() override {
    const Vec2 p = target_->position();
    base_x_ = p.x, base_y_ = p.y;
    dx_ = absolute_ ? static_cast<double>(goal_.x) - p.x : goal_.x;
    dy_ = absolute_ ? static_cast<double>(goal_.y) - p.y : goal_.y;
    written_ = p;
  }
  void update(double t) override {
    const Vec2 now = target_->position();
    if (!(now == written_)) {
      base_x_ += static_cast<double>(now.x) - written_.x;
      base_y_ += static_cast<double>(now.y) - written_.y;
    }
    double lift = 0;
    if (jumps_ > 0 && height_ != 0 && t < 1) {
      const double f = std::fmod(t * jumps_, 1.0);
      lift = height_ * 4 * f * (1 - f);
    }
    written_ = {static_cast<float>(base_x_ + dx_ * t), static_cast<float>(base_y_ + dy_ * t + lift)};
    target_->set_position(written_);
  }

 private:
  bool absolute_;
  Vec2 goal_;
  double height_;
  int jumps_;
  double base_x_ = 0, base_y_ = 0, dx_ = 0, dy_ = 0;
  Vec2 written_;
};

// The end value exactly at the end; eased fractions may overshoot on the way.
double lerp(double a, double b, double t) { return t == 1 ? b : a + (b - a) * t; }

class ScaleTo : public TimedBase<ScaleTo> {
 public:
  ScaleTo(double d, float sx, float sy) : Cloneable(d), end_x_(sx), end_y_(sy) {}
  void begin() override { sx_ = target_->scale_x(), sy_ = target_->scale_y(); }
  void update(double t) override {
    target_->set_scale(static_cast<float>(lerp(sx_, end_x_, t)), static_cast<float>(lerp(sy_, end_y_, t)));
  }

 private:
  float end_x_, end_y_, sx_ = 1, sy_ = 1;
};

class RotateTo : public TimedBase<RotateTo> {
 public:
  RotateTo(double d, float deg) : Cloneable(d), end_(deg) {}
  void begin() override {
    start_ = target_->rotation();
    diff_ = std::fmod(static_cast<double>(end_) - start_, 360.0);
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
  }
  void update(double t) override {
    target_->set_rotation(t == 1 ? end_ : static_cast<float>(start_ + diff_ * t));
  }

 private:
  float end_;
  double start_ = 0, diff_ = 0;
};

class RotateBy : public TimedBase<RotateBy> {
 public:
  RotateBy(double d, float deg) : Cloneable(d), delta_(deg) {}
  void begin() override { start_ = target_->rotation(); }
  void update(double t) override {
    target_->set_rotation(static_cast<float>(start_ + static_cast<double>(delta_) * t));
  }

 private:
  float delta_;
  double start_ = 0;
};

std::uint8_t channel(double from, double to, double t) {
  return static_cast<std::uint8_t>(std::clamp(lerp(from, to, t), 0.0, 255.0));
}

class FadeTo : public TimedBase<FadeTo> {
 public:
  FadeTo(double d, std::uint8_t to) : Cloneable(d), end_(to) {}
  void begin() override { start_ = target_->opacity(); }
  void update(double t) override { target_->set_opacity(channel(start_, end_, t)); }

 private:
  std::uint8_t end_, start_ = 255;
};

class TintTo : public TimedBase<TintTo> {
 public:
  TintTo(double d, Color3 to) : Cloneable(d), end_(to) {}
  void begin() override { start_ = target_->color(); }
  void update(double t) override {
    target_->set_color({channel(start_.r, end_.r, t), channel(start_.g, end_.g, t), channel(start_.b, end_.b, t)});
  }

 private:
  Color3 end_, start_;
};

class Blink : public TimedBase<Blink> {
 public:
  Blink(double d, int blinks) : Cloneable(d), blinks_(blinks) {}
  void begin() override { was_visible_ = target_->visible(); }
  void update(double t) override {
    if (t >= 1 || blinks_ <= 0) {
      target_->set_visible(was_visible_);
      return;
    }
    const double slice = 1.0 / blinks_;
    target_->set_visible(std::fmod(t, slice) > slice / 2);
  }
  void stop_early() override { target_->set_visible(was_visible_); }

 private:
  int blinks_;
  bool was_visible_ = true;
};

double total_delay(const std::vector<AnimationFrame>& frames) {
  double d = 0;
  for (const auto& f : frames) d += f.delay;
  return d;
}

class Animate : public TimedBase<Animate> {
 public:
  Animate(std::vector<AnimationFrame> frames, bool restore)
      : Cloneable(total_delay(frames)), frames_(std::move(frames)), restore_(restore) {}
  void begin() override {
    sprite_ = dynamic_cast<Sprite*>(target_);
    shown_ = -1;
    if (sprite_) original_ = sprite_->picture();
  }
  void update(double t) override {
    if (!sprite_ || frames_.empty()) return;
    if (t >= 1 && restore_) {
      sprite_->set_picture(original_);
      return;
    }
    const double at = t * duration();
    int index = 0;
    double edge = 0;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      if (at >= edge) index = static_cast<int>(i);
      edge += frames_[i].delay;
    }
    if (index != shown_) {
      shown_ = index;
      sprite_->set_picture(frames_[static_cast<std::size_t>(index)].picture);
    }
  }

 private:
  std::vector<AnimationFrame> frames_;
  bool restore_;
  Sprite* sprite_ = nullptr;
  int shown_ = -1;
  std::string original_;
};

class Eased : public TimedAction {
 public:
  Eased(std::unique_ptr<Action> inner, std::function<double(double)> curve)
      : TimedAction(inner->duration()),
        inner_(static_cast<TimedAction*>(inner.release())),
        curve_(std::move(curve)) {}
  Eased(const Eased& o)
      : TimedAction(o), inner_(static_cast<TimedAction*>(o.inner_->clone().release())), curve_(o.curve_) {}
  std::unique_ptr<Action> clone() const override { return std::make_unique<Eased>(*this); }
  void begin() override { inner_->start(target_, stopped_); }
  void update(double t) override { inner_->update(t >= 1 ? 1.0 : curve_(t)); }
  void stop_early() override { inner_->stop_early(); }

 private:
  std::unique_ptr<TimedAction> inner_;
  std::function<double(double)> curve_;
};

TimedAct eased(const TimedAct& inner, std::function<double(double)> curve) {
  if (!inner) return nullptr;
  return std::make_shared<Eased>(inner->clone(), std::move(curve));
}

}  // namespace

namespace ease {
constexpr double kOvershoot = 1.70158;

double back_in(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double back_out(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  t -= 1;
  return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

double back_in_out(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const double s = kOvershoot * 1.525;
  t *= 2;
  if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

double elastic_out(double t, double period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const double s = period / 4;
  return std::pow(2.0, -10 * t) * std::sin((t - s) * std::numbers::pi * 2 / period) + 1;
}
}  // namespace ease

namespace act {

TimedAct delay(float seconds) { return std::make_shared<Delay>(seconds); }
Act sequence(std::vector<Act> steps) { return std::make_shared<Sequence>(take(steps)); }
Act spawn(std::vector<Act> steps) { return std::make_shared<Spawn>(take(steps)); }
Act repeat(Act action, unsigned times) {
  if (!action) return nullptr;
  return std::make_shared<Repeat>(action->clone(), times);
}
Act repeat_forever(Act action) {
  if (!action) return nullptr;
  return std::make_shared<RepeatForever>(action->clone());
}

Act show() {
  return std::make_shared<Instant>([](Node* n) { n->set_visible(true); });
}
Act hide() {
  return std::make_shared<Instant>([](Node* n) { n->set_visible(false); });
}
Act place(Vec2 p) {
  return std::make_shared<Instant>([p](Node* n) { n->set_position(p); });
}
Act flip_x(bool f) {
  return std::make_shared<Instant>([f](Node* n) { n->set_flip_x(f); });
}
Act flip_y(bool f) {
  return std::make_shared<Instant>([f](Node* n) { n->set_flip_y(f); });
}
Act call(std::function<void()> fn) {
  return std::make_shared<Instant>([fn = std::move(fn)](Node*) {
    if (fn) fn();
  });
}

TimedAct move_to(float s, Vec2 target) { return std::make_shared<Displace>(s, true, target, 0.f, 0); }
TimedAct move_by(float s, Vec2 delta) { return std::make_shared<Displace>(s, false, delta, 0.f, 0); }
TimedAct jump_to(float s, Vec2 target, float height, int jumps) {
  return std::make_shared<Displace>(s, true, target, height, jumps);
}
TimedAct jump_by(float s, Vec2 delta, float height, int jumps) {
  return std::make_shared<Displace>(s, false, delta, height, jumps);
}
TimedAct scale_to(float s, float scale) { return std::make_shared<ScaleTo>(s, scale, scale); }
TimedAct scale_to(float s, float sx, float sy) { return std::make_shared<ScaleTo>(s, sx, sy); }
TimedAct rotate_to(float s, float deg) { return std::make_shared<RotateTo>(s, deg); }
TimedAct rotate_by(float s, float deg) { return std::make_shared<RotateBy>(s, deg); }
TimedAct fade_in(float s) { return std::make_shared<FadeTo>(s, 255); }
TimedAct fade_out(float s) { return std::make_shared<FadeTo>(s, 0); }
TimedAct fade_to(float s, std::uint8_t o) { return std::make_shared<FadeTo>(s, o); }
TimedAct tint_to(float s, Color3 c) { return std::make_shared<TintTo>(s, c); }
TimedAct blink(float s, int blinks) { return std::make_shared<Blink>(s, blinks); }
TimedAct animate(std::vector<AnimationFrame> frames, bool restore) {
  return std::make_shared<Animate>(std::move(frames), restore);
}

TimedAct ease_back_in(TimedAct inner) { return eased(inner, ease::back_in); }
TimedAct ease_back_out(TimedAct inner) { return eased(inner, ease::back_out); }
TimedAct ease_back_in_out(TimedAct inner) { return eased(inner, ease::back_in_out); }
TimedAct ease_elastic_out(TimedAct inner, float period) {
  const double p = period;
  return eased(inner, [p](double t) { return ease::elastic_out(t, p); });
}

}  // namespace act
}  // namespace platform
