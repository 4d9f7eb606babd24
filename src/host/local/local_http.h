#pragma once

#include <map>
#include <optional>

#include "host/local/curl_http.h"
#include "host/local/stand_in.h"

namespace ludrel {

/// Answers the addresses "local://<site>/<path>" itself, from the stand-in that serves the site, and hands every other
/// address to the real web.
class LocalHttp : public Http, public StandIn {
 public:
  /// `upload` is the body of a PUT, and absent for a GET.
  using Site = std::function<HttpResponse(const std::string& path, const std::optional<std::string>& upload)>;

  using StandIn::StandIn;

  /// Gives the address under which the site's paths lie, ending in "/".
  std::string Serve(const std::string& name, Site site);
  void Get(const std::string& url, Done done) override;
  void Put(const std::string& url, std::string body, const std::string& content_type, Done done) override;
  void Pump() override;

 private:
  /// False for a request that has to go out to the web.
  bool AnswerHere(const std::string& url, std::optional<std::string> upload, const Done& done);

  std::map<std::string, Site> sites_;
  CurlHttp web_;
};

}  // namespace ludrel
