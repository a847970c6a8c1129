/*
 * Checks the order and membership rules of eng::Event by having handlers append to a log, or bump
 * a counter, and comparing the result after each raise. Handlers are removed by the id that
 * subscribe returns, by owner and member function together, or all at once with clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void heard(int v) { log->push_back(name + std::to_string(v)); }
  void other(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

TEST(Event, ARaiseWorksOnTheListAsItWasWhenItBegan) {
  eng::Event<int> event;
  std::vector<std::string> log;
  eng::Event<int>::Id second = 0;
  event.subscribe([&](int v) {
    log.push_back("first" + std::to_string(v));
    event.unsubscribe(second);                                          // a later handler, removed
    event.subscribe([&](int w) { log.push_back("added" + std::to_string(w)); });  // not called this time
  });
  second = event.subscribe([&](int v) { log.push_back("second" + std::to_string(v)); });
  // Declared before the subscription because the handler captures it by reference and reads the id
  // only when raised, after the assignment.
  eng::Event<int>::Id self = 0;
  self = event.subscribe([&](int v) {
    log.push_back("self" + std::to_string(v));
    event.unsubscribe(self);
  });
  event.raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "self1"}));
  log.clear();
  // "first" subscribes another handler here too, but only the one added during raise 1 answers, so
  // "added2" appears once.
  event.raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first2", "added2"}));
}

TEST(Event, MemberHandlersUnsubscribeByOwnerAndMember) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  eng::Event<int> event;
  event.subscribe(&a, &Listener::heard);
  event.subscribe(&a, &Listener::other);
  event.subscribe(&b, &Listener::heard);
  // Both parts must match: a keeps its other handler and b keeps heard.
  event.unsubscribe(&a, &Listener::heard);
  event.raise(3);
  EXPECT_EQ(log, (std::vector<std::string>{"aother3", "b3"}));
  event.unsubscribe(&b, &Listener::other);  // never subscribed: nothing changes
  EXPECT_EQ(event.size(), 2u);
}

TEST(Event, RaisingWithoutSubscribersAndClearingDuringARaise) {
  eng::Event<> empty;
  empty.raise();
  EXPECT_TRUE(empty.empty());

  eng::Event<> event;
  int calls = 0;
  event.subscribe([&] {
    ++calls;
    // Also drops the handler still waiting in this raise, so calls stays 1 through both raises.
    event.clear();
  });
  event.subscribe([&] { ++calls; });
  event.raise();
  event.raise();
  EXPECT_EQ(calls, 1);
}

}  // namespace
