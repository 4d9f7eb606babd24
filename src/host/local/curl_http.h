#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/http.h"

namespace ludrel {

/// Real web requests, moved along a little in every frame. Only http and https are spoken, redirects included;
/// certificates are verified; an answer that is too large or too slow fails.
class CurlHttp : public Http {
 public:
  static constexpr std::size_t kMaxBodyBytes = 4 << 20;

  explicit CurlHttp(std::chrono::milliseconds time_limit = std::chrono::seconds(30));
  ~CurlHttp() override;

  void Get(const std::string& url, Done done) override;
  void Put(const std::string& url, std::string body, const std::string& content_type, Done done) override;
  /// Does the work that needs no waiting, and answers the requests that have ended.
  void Pump();

 private:
  struct Transfer;

  Transfer& Begin(const std::string& url, Done done);

  std::chrono::milliseconds time_limit_;
  /// Made with the first request, so that a game that stays on this machine never starts the library.
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace ludrel
