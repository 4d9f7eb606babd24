/*
 * Asks the back end for the time once a login has been reported and the device is online, then
 * derives the current time from that answer.
 */
#include "services/server_time.h"

#include "engine/engine.h"
#include "services/baas_manager.h"
#include "services/connection_util.h"

namespace ludrel {

const Ref<ServerTime>& ServerTime::Instance() {
  if (!Singleton::Instance()) SetInstance(&Scenes::CreatePersistent<ServerTime>("ServerTime"));
  return Singleton::Instance();
}

void ServerTime::Update() {
  if (hasTime) {
    // A base of 12:00:00 received at 20 s gives 12:00:30 at 50 s.
    currentTime = baseTime.AddSeconds(static_cast<float>(Time::Realtime()) - startupTime);
  } else if (playFabLogged && !waitingForTime && ConnectionUtil::ConnectedToInternet()) {
    RequestTime();
  }
}

void ServerTime::RequestTime() {
  waitingForTime = true;
  const auto receive = [this](DateTime time) {
    currentTime = baseTime = time;
    startupTime = static_cast<float>(Time::Realtime());
    hasTime = true;
    waitingForTime = false;
  };
  // A failure clears the flag, so a later Update asks again.
  BAASManager::Instance()->GetTime({this, receive}, {this, [this] { waitingForTime = false; }});
}

}  // namespace ludrel
