// Reference counting for everything the scene graph owns.
//
// An object starts with one reference. `autorelease` hands that reference to the engine's pool,
// which drops it after the current frame or input event, so an object that nothing retained by
// then is freed. Parents retain their children and the engine retains its scenes; the game keeps
// plain non-owning pointers.
#pragma once

#include <utility>

namespace platform {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void retain() { ++refs_; }
  void release() {
    if (--refs_ == 0) delete this;
  }
  // Gives the creation reference to the engine's pool; returns this.
  Object* autorelease();
  int references() const { return refs_; }

 protected:
  Object() = default;
  virtual ~Object() = default;

 private:
  int refs_ = 1;
};

// An owning pointer that retains on copy and releases on destruction.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : p_(p) {  // NOLINT: implicit on purpose
    if (p_) p_->retain();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~Ref() {
    if (p_) p_->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { Ref().swap(*this); }
  void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

 private:
  T* p_ = nullptr;
};

}  // namespace platform
