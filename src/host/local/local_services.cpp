#include "host/local/local_services.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/local/journals.h"
#include "host/local/local_ads.h"
#include "host/local/local_backend.h"
#include "host/local/local_games.h"
#include "host/local/local_http.h"
#include "host/local/local_social.h"
#include "host/local/local_store.h"
#include "host/local/sheet.h"
#include "platform/platform.h"

namespace ludrel {

// The order of members matters: backend and social register their sites with http while they are
// built, so http comes first and is destroyed after them. The list at the end holds addresses of
// members, so this struct must stay where it was created.
struct LocalServices::StandIns {
  Platform& platform;
  LocalHttp http{platform};
  LocalBackend backend{platform, http};
  LocalAds ads{platform};
  LocalStore store{platform};
  LocalGames games{platform};
  LocalSocial social{platform, http};
  LocalAnalytics analytics{platform};
  LocalNotifications notifications{platform};
  LocalRating rating{platform};

  using Named = std::pair<std::string_view, StandIn*>;
  std::vector<Named> fallible = {
      {"backend", &backend}, {"ads", &ads}, {"store", &store}, {"social", &social}, {"games", &games}};
};

// The platform borrows these pointers and must not use them after this object is gone.
LocalServices::LocalServices(Platform& platform) : stand_ins_(new StandIns{platform}) {
  platform.http = &stand_ins_->http;
  platform.backend = &stand_ins_->backend;
  platform.ads = &stand_ins_->ads;
  platform.store = &stand_ins_->store;
  platform.games = &stand_ins_->games;
  platform.social = &stand_ins_->social;
  platform.analytics = &stand_ins_->analytics;
  platform.notifications = &stand_ins_->notifications;
  platform.rating = &stand_ins_->rating;
}

// Defined here because unique_ptr needs the complete StandIns to delete it.
LocalServices::~LocalServices() = default;

void LocalServices::Pump() {
  stand_ins_->http.Pump();
  for (const auto& [name, stand_in] : stand_ins_->fallible) stand_in->Pump();
  stand_ins_->rating.Pump();
}

bool LocalServices::SetFailing(std::string_view service, bool on) {
  const auto found = std::ranges::find(stand_ins_->fallible, service, &StandIns::Named::first);
  if (found == stand_ins_->fallible.end()) return false;
  found->second->SetFailing(on);
  return true;
}

std::optional<std::string> LocalServices::OpenSheet() const {
  return Sheet::Instance() ? std::optional(Sheet::Instance()->Kind()) : std::nullopt;
}

}  // namespace ludrel
