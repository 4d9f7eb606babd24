#pragma once

#include <functional>
#include <string>

namespace ludrel {

struct HttpResponse {
  /// Zero when no complete answer arrived.
  int status = 0;
  /// The reason phrase, or what went wrong when no complete answer arrived.
  std::string status_text;
  std::string body;

  bool Ok() const { return status >= 200 && status < 300; }
};

/// Web requests. No call blocks; each is answered exactly once, in a later frame.
class Http {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;
  virtual void Get(const std::string& url, Done done) = 0;
  virtual void Put(const std::string& url, std::string body, const std::string& content_type, Done done) = 0;
};

}  // namespace ludrel
