/*
 * Holds the parts of the back-end manager that do not depend on a concrete service: registering
 * the single instance, restarting the login and uploading data by HTTP PUT. Reconnect resets the
 * login flags and leaves the login itself to AuthenticateDevice of the derived class. Results come
 * back through the success and failure actions, not as return values.
 */
#include "services/baas_manager.h"

#include <map>

#include "engine/engine.h"
#include "platform/http.h"

namespace ludrel {
namespace {

/// The number stands for a status without a name here.
std::string StatusName(int status) {
  static const std::map<int, std::string> kNames = {{201, "Created"},
                                                    {202, "Accepted"},
                                                    {204, "NoContent"},
                                                    {301, "MovedPermanently"},
                                                    {302, "Found"},
                                                    {400, "BadRequest"},
                                                    {401, "Unauthorized"},
                                                    {403, "Forbidden"},
                                                    {404, "NotFound"},
                                                    {409, "Conflict"},
                                                    {500, "InternalServerError"},
                                                    {502, "BadGateway"},
                                                    {503, "ServiceUnavailable"},
                                                    {504, "GatewayTimeout"}};
  const auto found = kNames.find(status);
  return found != kNames.end() ? found->second : std::to_string(status);
}

}  // namespace

void BAASManager::OnCreate() {
  if (const Ref<BAASManager> old = Instance(); old && old->ClassName() == ClassName()) {
    Log("BAAS Manager: There can't be more than 1 instance of the same BAAS Manager implementation! Deleting the old "
        "one.");
    Destroy(old->node());
  } else if (old) {
    // A different implementation is only reported, not destroyed, and the newcomer still becomes
    // the instance below.
    Log("BAAS Manager: only 1 implementation of BAASManager can be used at once! Confilct between {} and {}",
        ClassName(), old->ClassName());
  }
  SetInstance(this);
  node().MakePersistent();
}

void BAASManager::Reconnect(const std::string&, const std::string&, Action onSuccess, Action onFail) {
  // Both flags drop before the login starts, so neither reports the earlier session while the new
  // one is pending. The two string arguments are ignored here, and only the device login is
  // started.
  deviceAuthenticated = facebookAuthenticated = false;
  AuthenticateDevice(std::move(onSuccess), std::move(onFail));
}

void BAASManager::UploadFilePUT(const std::string& putURL, std::string data, const std::string& mimeType,
                                Action onSuccess, Action onFail) {
  // Empty data sends no request: onFail runs before this method returns.
  if (data.empty()) {
    Log("Error: HTTP PUT data byte array was empty or null");
    return onFail();
  }
  Log("Start: HTTP PUT data");
  // The lambda holds copies of both actions because the response may arrive after this method has
  // returned. Only 200 counts as success, so a 201 or 204 also runs onFail.
  Host().http->Put(putURL, std::move(data), mimeType, [onSuccess, onFail](const HttpResponse& response) {
    if (response.status != 200) {
      Log("Error: HTTP PUT data. Details: [{}] - {}", StatusName(response.status), response.status_text);
      return onFail();
    }
    Log("Success: HTTP PUT data");
    onSuccess();
  });
}

}  // namespace ludrel
