#pragma once
// Weak handles. Every scene object and component carries a life token; a Handle keeps the token, not the
// object, and reads as empty once the object has been destroyed. Use handles for every reference that can
// outlive a frame (fields that point at other objects, class-wide `instance` statics, callbacks).
#include <memory>

namespace eng {

struct LifeToken {
  bool alive = true;
};

// Base of everything a Handle can point at.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  bool alive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 protected:
  // Called when destruction begins, before destructors run, so handles already read empty inside them.
  void markDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target), life_(target ? target->lifeToken() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  // The target, or nullptr once it has been destroyed.
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }

  template <class U>
  bool operator==(const Handle<U>& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace eng
