#pragma once
// Multicast events, without or with one argument. A raise works on the list as it was when the raise began,
// so handlers may subscribe or unsubscribe (themselves or others) from inside a raise; a handler removed during
// a raise is not called afterwards in that raise. Raising with no subscriber does nothing.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = unsigned;

  // Subscribes a free handler; the returned id unsubscribes it.
  Id subscribe(Handler handler) { return add(std::move(handler), nullptr, {}); }

  // Subscribes a member function of `owner`; unsubscribe with the same owner and member.
  template <class T>
  Id subscribe(T* owner, void (T::*member)(Args...)) {
    return add([owner, member](Args... a) { (owner->*member)(a...); }, owner, memberKey(member));
  }

  void unsubscribe(Id id) {
    removeIf([id](const Entry& e) { return e.id == id; });
  }
  template <class T>
  void unsubscribe(T* owner, void (T::*member)(Args...)) {
    auto key = memberKey(member);
    removeIf([owner, key](const Entry& e) { return e.owner == owner && e.member == key; });
  }

  void raise(Args... args) const {
    auto snapshot = entries_;  // copy: the list as it was when the raise began
    for (const auto& e : snapshot)
      if (e->live) e->handler(args...);
  }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void clear() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
    const void* owner;
    std::string member;
    bool live = true;
  };

  // Member pointers of one type compare by value; their bytes are a stable key for that comparison.
  template <class M>
  static std::string memberKey(M member) {
    return std::string(reinterpret_cast<const char*>(&member), sizeof member);
  }

  Id add(Handler handler, const void* owner, std::string member) {
    auto entry = std::make_shared<Entry>(Entry{++nextId_, std::move(handler), owner, std::move(member)});
    entries_.push_back(entry);
    return entry->id;
  }

  template <class Pred>
  void removeIf(Pred pred) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!pred(**it)) continue;
      (*it)->live = false;
      entries_.erase(it);
      return;
    }
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 0;
};

}  // namespace eng
