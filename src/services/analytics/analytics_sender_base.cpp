/*
 * Registers a new sender with the hub, then starts it; a sender whose type string is already
 * registered destroys its node instead.
 */
#include "services/analytics/analytics_sender_base.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace ludrel {

void AnalyticsSenderBase::OnCreate() {
  if (LudrelEvent::ContainsAnalyticsSender(this)) return Destroy(node());
  LudrelEvent::AddAnalyticsSender(this);
  Init();
  if (dontDestroyOnLoad) node().MakePersistent();
}

void AnalyticsSenderBase::Init() { Log("Attempt to init analytics: <color=green>{}</color>", GetTypeString()); }

}  // namespace ludrel
