// One channel of the event bus: an ordered multicast list of callbacks with a fixed signature.
//
// A callback is a pair (receiver, handler), and that pair is its identity, so whoever subscribed can remove
// exactly what it added without keeping a token:
//
//   EventManager::OnViewEvent.Subscribe<&View::HandleViewEvent>(this);    // in View::Subscribe
//   EventManager::OnViewEvent.Unsubscribe<&View::HandleViewEvent>(this);  // in View::Unsubscribe
//   EventManager::OnViewEvent.Subscribe<&AnalyticsManager::HandleViewEvent>();  // static or free function
//
// The handler is a compile-time argument: a member function of the receiver's class or of one of its bases, or a
// static or free function (no receiver). A virtual handler named through a base class runs the receiver's
// override, so a level or view subscribes its overridable handler once, in the base class, and every subclass
// hears events through its own version. Parameters only need to accept the channel's arguments.
//
// Delivery rules: callbacks run in subscription order; the same pair subscribed twice runs twice; unsubscribe
// removes the last occurrence of the pair and ignores a pair that is not there. A fire works on the list as it
// was when the fire began (subscribing or unsubscribing during a fire affects only later fires), a fire from
// inside a callback is delivered at once before the outer fire continues, and an exception thrown by a callback
// propagates to the firer, skipping the callbacks after it for that event only.
//
// The list is copy-on-write: changes build a new list, a fire holds the list it started with. Main thread only.
// A receiver must unsubscribe before it is destroyed.
#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace mw {

template <class Signature>
class EventChannel;

template <class... Args>
class EventChannel<void(Args...)> {
 public:
  constexpr EventChannel() = default;
  EventChannel(const EventChannel&) = delete;
  EventChannel& operator=(const EventChannel&) = delete;

  // A null receiver is skipped, like any missing object.
  template <auto Handler, class R>
  void Subscribe(R* receiver) {
    if (receiver) Add(MemberEntry<Handler>(receiver));
  }
  template <auto Handler>
  void Subscribe() {
    Add(FreeEntry<Handler>());
  }
  template <auto Handler, class R>
  void Unsubscribe(R* receiver) {
    Remove(MemberEntry<Handler>(receiver));
  }
  template <auto Handler>
  void Unsubscribe() {
    Remove(FreeEntry<Handler>());
  }

  // Calls every callback subscribed when the fire begins, in order.
  void Fire(Args... args) const {
    const std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) entry.invoke(entry.receiver, args...);
  }

  std::size_t Count() const { return entries_ ? entries_->size() : 0; }
  // Drops every callback (tests start from an empty bus).
  void Clear() { entries_.reset(); }

 private:
  using Invoker = void (*)(void* receiver, Args... args);
  struct Entry {
    void* receiver;
    Invoker invoke;
    bool operator==(const Entry&) const = default;
  };

  // Deduces the class a member function pointer belongs to.
  template <class C, class T>
  static C* ClassOf(T C::*);

  template <auto Handler, class R>
  static Entry MemberEntry(R* receiver) {
    static_assert(std::is_member_function_pointer_v<decltype(Handler)>,
                  "a handler with a receiver must be a member function");
    using C = std::remove_pointer_t<decltype(ClassOf(Handler))>;
    static_assert(std::is_base_of_v<C, R>, "the receiver must be of the handler's class");
    static_assert(std::is_invocable_v<decltype(Handler), C*, Args...>,
                  "the handler's parameters do not accept this channel's arguments");
    return Entry{static_cast<void*>(static_cast<C*>(receiver)), &CallMember<C, Handler>};
  }
  template <auto Handler>
  static Entry FreeEntry() {
    static_assert(!std::is_member_function_pointer_v<decltype(Handler)>,
                  "a member function handler needs its receiver");
    static_assert(std::is_invocable_v<decltype(Handler), Args...>,
                  "the handler's parameters do not accept this channel's arguments");
    return Entry{nullptr, &CallFree<Handler>};
  }
  template <class C, auto Handler>
  static void CallMember(void* receiver, Args... args) {
    (static_cast<C*>(receiver)->*Handler)(args...);
  }
  template <auto Handler>
  static void CallFree(void*, Args... args) {
    Handler(args...);
  }

  void Add(const Entry& entry) {
    auto next = entries_ ? std::make_shared<std::vector<Entry>>(*entries_) : std::make_shared<std::vector<Entry>>();
    next->push_back(entry);
    entries_ = std::move(next);
  }
  void Remove(const Entry& entry) {
    if (!entries_) return;
    for (std::size_t i = entries_->size(); i-- > 0;) {
      if ((*entries_)[i] == entry) {
        auto next = std::make_shared<std::vector<Entry>>(*entries_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        entries_ = std::move(next);
        return;
      }
    }
  }

  std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace mw
