// The web client against a real server on loopback: replies arrive whole or fail within their limits, the
// caller never waits, and nothing but http and https is ever fetched.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/WebClient.h"
#include "tests/support/LoopbackServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Polls every 2 ms until the request is done or the deadline passes, so a request that never
// finishes becomes a failed expectation and not a hung test. The expectation does not end the
// function, so the reply is read and returned even after a timeout.
eng::WebReply await(const std::shared_ptr<const eng::WebRequest>& request, double seconds = 10) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (!request->done() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(request->done()) << "no answer within " << seconds << " s";
  return request->reply();
}

// The routes are registered before server.start(), so no request can meet a half-built table. The
// server is declared before the client and is therefore destroyed after it: a request still
// running when a test ends has its server until the client is gone.
class WebClientTest : public ::testing::Test {
 protected:
  WebClientTest() {
    auto& http = server.http();
    http.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    http.Get("/error", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    http.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      server.stall(30);
      res.set_content("late", "text/plain");
    });
    // Declares 1000 bytes, sends 10, then closes the connection.
    http.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      // The first call, at offset 0, sends ten bytes. The next comes with offset 10 and returns
      // false, which makes httplib give up the reply, leaving the client 990 bytes short of the
      // declared length.
      res.set_content_provider(1000, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;
        sink.write("0123456789", 10);
        return true;
      });
    });
    // Declares more than the limit.
    http.Get("/declared", [](const httplib::Request&, httplib::Response& res) {
      // 4 << 20 is 4 MiB, four times the body limit in quick, so the declared length alone is
      // already too much.
      res.set_content_provider(4 << 20, "text/plain", [](std::size_t, std::size_t length, httplib::DataSink& sink) {
        // Sends at most 64 KiB a call; httplib calls again with a higher offset until the declared
        // length is out.
        std::string block(std::min<std::size_t>(length, 64 << 10), 'x');
        return sink.write(block.data(), block.size());
      });
    });
    // Streams without a declared length for as long as it is read.
    http.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      // The provider never calls sink.done(), so the stream has no end of its own: it stops when a
      // write fails because the client has hung up.
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        std::string block(64 << 10, 'x');
        return sink.write(block.data(), block.size());
      });
    });
    http.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    http.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    http.Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server.start();
  }

  test::LoopbackServer server;
  eng::WebClient client;
  // Tight limits, with bodies capped at 1 << 20 bytes (1 MiB), so that every bad reply fails
  // inside the 3000 ms the test grants.
  eng::WebLimits quick{1000, 1500, 1 << 20, 3};
};

TEST_F(WebClientTest, AWholeReplyComesWithItsStatusAndRedirectsAreFollowed) {
  eng::WebReply ok = await(client.get(server.url("/ok")));
  EXPECT_TRUE(ok.ok());
  EXPECT_EQ(ok.body, "hello");
  eng::WebReply hop = await(client.get(server.url("/hop")));
  EXPECT_TRUE(hop.ok());
  EXPECT_EQ(hop.body, "hello");
  // An HTTP error is still a complete transfer: transferred is true and the status is kept, while
  // ok() is false. Callers can so tell a refusal by the server from a broken connection.
  eng::WebReply error = await(client.get(server.url("/error")));
  EXPECT_TRUE(error.transferred);
  EXPECT_EQ(error.status, 500);
  EXPECT_FALSE(error.ok());
}

TEST_F(WebClientTest, BrokenTooLongOrStalledRepliesFailWithinTheirLimits) {
  struct Case {
    const char* path;
    const char* why;
  } cases[] = {
      {"/stall", "stalls past the total timeout"},
      {"/cut", "closes mid-body, short of its declared length"},
      {"/declared", "declares more than the limit"},
      {"/endless", "sends more than the limit without declaring it"},
      {"/to-file", "redirects to a file address"},
      {"/loop", "redirects for ever"},
  };
  for (const Case& c : cases) {
    auto started = Clock::now();
    auto request = client.get(server.url(c.path), quick);
    // Measured before await(), so a get() that did the transfer itself would be caught by the
    // stalling route.
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(200)) << c.path << ": get() returns at once";
    eng::WebReply reply = await(request);
    EXPECT_FALSE(reply.ok()) << c.path << ": " << c.why;
    // Holds for failed replies too: whatever part of the body was kept must not exceed the cap,
    // even when the server never stops sending.
    EXPECT_TRUE(reply.body.size() <= quick.maxBodyBytes) << c.path << ": bounded memory";
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(3000)) << c.path << ": within the limits";
  }
}

TEST_F(WebClientTest, OnlyWebAddressesAreFetchedAndTheQueueIsBounded) {
  for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://a", "http://", "https:///x",
                              "http://host/with space", "javascript:alert(1)", ""}) {
    auto request = client.get(address);
    // An assertion, because the reply is read next without waiting: a refused address must be
    // finished by the time get() returns.
    ASSERT_TRUE(request->done()) << address << " fails at once";
    EXPECT_FALSE(request->reply().ok()) << address;
  }
  std::vector<std::shared_ptr<const eng::WebRequest>> stalled;
  // Fills the client to its limit with requests that stay unfinished while the next one is made.
  // One already in transfer has to count as well, or that next request would find room.
  for (std::size_t i = 0; i < eng::WebClient::kMaxQueued; ++i) stalled.push_back(client.get(server.url("/stall"), quick));
  auto refused = client.get(server.url("/ok"));
  ASSERT_TRUE(refused->done()) << "one request too many fails at once";
  EXPECT_FALSE(refused->reply().ok());
  // Each wait has its own ten seconds, so requests that time out one after another do not share a
  // single deadline.
  for (auto& r : stalled) await(r);
  EXPECT_TRUE(await(client.get(server.url("/ok"))).ok()) << "room again once the stalled ones time out";
}

TEST_F(WebClientTest, StoppingTheClientDuringAStallEndsAtOnce) {
  // A client of its own, so that the test can destroy it at a chosen moment.
  auto client2 = std::make_unique<eng::WebClient>();
  auto request = client2->get(server.url("/stall"));
  // Gives the transfer time to reach the stalling route, so that the stop interrupts a running
  // request and not one still waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  auto started = Clock::now();
  client2.reset();
  EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(1000));
  // The request is shared and outlives its client, which must mark it done and failed on the way
  // out, or a caller polling done() would wait for ever.
  ASSERT_TRUE(request->done());
  EXPECT_FALSE(request->reply().ok());
}

TEST(WebAddress, QueryValuesAreEncoded) {
  EXPECT_EQ(eng::WebClient::urlEncode("com.kids_vet.app-1~"), "com.kids_vet.app-1~");
  // A space becomes %20, not the plus sign of form encoding, and the percent sign itself is
  // encoded, so a value cannot be mistaken for an escape.
  EXPECT_EQ(eng::WebClient::urlEncode("a&b=c d/%"), "a%26b%3Dc%20d%2F%25");
}

}  // namespace
