/*
 * Matches a request's address against the registered prefixes, answers a match from its site
 * through Later, and passes the rest to curl.
 */
#include "host/local/local_http.h"

#include <algorithm>

#include "engine/base/log.h"

namespace ludrel {

std::string LocalHttp::Serve(const std::string& name, Site site) {
  return sites_.insert_or_assign("local://" + name + "/", std::move(site)).first->first;
}

void LocalHttp::Get(const std::string& url, Done done) {
  if (!AnswerHere(url, std::nullopt, done)) web_.Get(url, std::move(done));
}

void LocalHttp::Put(const std::string& url, std::string body, const std::string& content_type, Done done) {
  if (!AnswerHere(url, body, done)) web_.Put(url, std::move(body), content_type, std::move(done));
}

bool LocalHttp::AnswerHere(const std::string& url, std::optional<std::string> upload, const Done& done) {
  const auto site = std::ranges::find_if(sites_, [&url](const auto& entry) { return url.starts_with(entry.first); });
  if (site == sites_.end() && Working()) return false;
  // The iterator may wait in the queue because adding to a std::map leaves iterators valid and
  // sites are not removed.
  Later([=, this] {
    if (site == sites_.end() || !Working()) return done({0, "No network", ""});
    done(site->second(url.substr(site->first.size()), upload));
  });
  return true;
}

void LocalHttp::Pump() {
  Guarded([this] { web_.Pump(); });
  StandIn::Pump();
}

}  // namespace ludrel
