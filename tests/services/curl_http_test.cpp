/*
 * Runs the CurlHttp client, and the game's upload path, against a real httplib server on the
 * loopback address. A test registers its routes, calls Listen to start the server on a second
 * thread, then sends requests from its own thread. Await pumps the client until the callback made
 * by Keep has filled the shared answer.
 */
#include "host/local/curl_http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <optional>
#include <thread>

#include "services/baas_manager.h"
#include "support/game.h"

namespace ludrel {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class Web : public testing::Test {
 protected:
  void TearDown() override {
    // Stopping comes first, because the listener's call returns only once the server has stopped.
    // The join needs a started thread, so a test has to call Listen.
    server.stop();
    listener.join();
  }

  void Listen() {
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    // The port is bound before the thread starts, so address is complete by the time a test uses
    // it. Waiting for the running state keeps a very short test from stopping a server that has
    // not begun to listen.
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  Http::Done Keep() {
    // An answer left from an earlier request would make Await return at once.
    answer.reset();
    return [this](const HttpResponse& response) { answer = response; };
  }

  HttpResponse Await(CurlHttp& http) {
    for (; !answer; std::this_thread::sleep_for(1ms)) http.Pump();
    return *answer;
  }

  HttpResponse Get(const std::string& url, std::chrono::milliseconds limit = 30s) {
    CurlHttp http(limit);
    http.Get(url, Keep());
    return Await(http);
  }

  httplib::Server server;
  std::thread listener;
  std::string address;
  std::optional<HttpResponse> answer;
};

TEST_F(Web, GetFollowsRedirectsAndReportsTheStatus) {
  server.Get("/file", [](const Request&, Response& response) { response.set_content("balance", "text/plain"); });
  server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/file"); });
  Listen();

  EXPECT_EQ(Get(address + "/moved").body, "balance");
  const HttpResponse missing = Get(address + "/nothing");
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.status_text, "Not Found");
}

TEST_F(Web, PutSendsTheBytesWithTheirType) {
  server.Put("/save", [](const Request& request, Response& response) {
    response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
  });
  Listen();

  // The explicit length keeps the zero byte; a plain literal would end after the a.
  const std::string bytes("a\0b", 3);
  CurlHttp http;
  http.Put(address + "/save", bytes, "application/json", Keep());
  EXPECT_EQ(Await(http).body, "application/json" + bytes);
}

TEST_F(Web, TheGamesUploadsReachTheWebAndSucceedOnlyWithStatus200) {
  server.Put("/taken", [](const Request&, Response& response) { response.status = 200; });
  server.Put("/refused", [](const Request&, Response& response) { response.status = 403; });
  Listen();
  Game game;
  game.LaunchHere();

  for (const auto& [path, expected] : {std::pair("/taken", true), std::pair("/refused", false)}) {
    std::optional<bool> stored;
    BAASManager::Instance()->UploadFilePUT(address + path, "{}", "application/json",
                                           Action::Unowned([&] { stored = true; }),
                                           Action::Unowned([&] { stored = false; }));
    while (!stored) game.Wait(0.1);
    EXPECT_EQ(*stored, expected);
  }
  // Two uploads leave one error line, since only the 403 counts as a failure.
  EXPECT_EQ(game.CountLogged("Error: HTTP PUT data. Details: [Forbidden] - Forbidden"), 1);
}

TEST_F(Web, UnsafeOrBrokenDownloadsFailWithNoBody) {
  const std::string local_file = "file:///etc/passwd";
  server.Get("/to-file", [&](const Request&, Response& response) { response.set_redirect(local_file); });
  server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
  server.Get("/huge", [](const Request&, Response& response) {
    response.set_content(std::string(CurlHttp::kMaxBodyBytes + 1, ' '), "text/plain");
  });
  server.Get("/cut-off", [](const Request&, Response& response) {
    // Promises 100 bytes, writes 2, then returns false when called again at offset 2, so the body
    // ends 98 bytes short.
    response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
      return offset == 0 && sink.write("{}", 2);
    });
  });
  Listen();

  for (const std::string& url :
       {local_file, address + "/to-file", address + "/loop", address + "/huge", address + "/cut-off"}) {
    const HttpResponse response = Get(url);
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_TRUE(response.body.empty()) << url;
  }
}

TEST_F(Web, ASilentServerHoldsUpNoFrameAndIsGivenUp) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future();
  server.Get("/silent", [released](const Request&, Response&) { released.wait(); });
  Listen();

  // The handler blocks until release is set. If Pump waited for the network, the 100 frames below
  // would hang on a limit of an hour.
  CurlHttp patient(1h);
  patient.Get(address + "/silent", Keep());
  for (int frame = 0; frame < 100; ++frame) patient.Pump();
  EXPECT_FALSE(answer);
  EXPECT_EQ(Get(address + "/silent", 50ms).status, 0);
  // The handlers must return before TearDown can join the listener.
  release.set_value();
}

}  // namespace
}  // namespace ludrel
