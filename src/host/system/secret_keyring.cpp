/*
 * Runs libsecret's blocking calls on background threads and brings their answers back to the
 * thread that pumps. Calls form a chain in which each waits for the one before, so a read sees an
 * earlier write. Handlers run only in Pump, in the order of the calls.
 */
#include "host/system/secret_keyring.h"

#include <libsecret/secret.h>

#include <utility>

#include "engine/base/log.h"

namespace ludrel {
namespace {

constexpr std::chrono::seconds kGraceAtExit{1};

// A secret is found by both attributes together, so the same name in two data folders means two
// secrets.
const SecretSchema kSchema = {"com.ludrel.game.Secret",
                              SECRET_SCHEMA_NONE,
                              {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Frees the error it is given. An empty result stands for success.
std::string TakeMessage(GError* error) {
  if (!error) return "";
  std::string message = error->message;
  g_error_free(error);
  return message;
}

}  // namespace

/// The blocking calls.
struct SecretKeyring::Service {
  ~Service() { g_object_unref(cancellable); }

  Outcome Lookup(const std::string& name) const {
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&kSchema, cancellable, &error, "folder", folder.c_str(), "name",
                                               name.c_str(), nullptr);
    Outcome outcome{.error = TakeMessage(error)};
    // Null without an error means that there is no such secret, and leaves the optional empty.
    if (found) outcome.secret = found;
    secret_password_free(found);
    return outcome;
  }

  Outcome Store(const std::string& name, const std::string& secret) const {
    GError* error = nullptr;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Ludrel: " + name).c_str(), secret.c_str(),
                               cancellable, &error, "folder", folder.c_str(), "name", name.c_str(), nullptr);
    return {.error = TakeMessage(error)};
  }

  Outcome Clear(const std::string& name) const {
    GError* error = nullptr;
    secret_password_clear_sync(&kSchema, cancellable, &error, "folder", folder.c_str(), "name", name.c_str(), nullptr);
    return {.error = TakeMessage(error)};
  }

  std::string folder;
  GCancellable* cancellable = g_cancellable_new();
};

SecretKeyring::SecretKeyring(std::string data_folder) : service_(new Service{std::move(data_folder)}) {}

// Waiting for the last call is enough, since it cannot finish before those ahead of it. Cancelling
// makes the running call and those queued behind it return early; the final wait keeps the service
// alive until no thread uses it. Handlers not yet delivered are dropped.
SecretKeyring::~SecretKeyring() {
  if (calls_.empty()) return;
  calls_.back().outcome.wait_for(kGraceAtExit);
  g_cancellable_cancel(service_->cancellable);
  calls_.back().outcome.wait();
}

void SecretKeyring::Read(const std::string& name, Found found) {
  // The name is copied into the task, because the caller's string may be gone by the time the
  // thread runs.
  Enqueue([=, this] { return service_->Lookup(name); }, std::move(found));
}

void SecretKeyring::Write(const std::string& name, const std::string& secret) {
  Enqueue([=, this] { return service_->Store(name, secret); });
}

void SecretKeyring::Remove(const std::string& name) {
  Enqueue([=, this] { return service_->Clear(name); });
}

void SecretKeyring::Enqueue(std::function<Outcome()> work, Found found) {
  // The future is shared because both the queue and the next call wait on it. An empty queue means
  // that every earlier call has finished, so there is nothing to wait for.
  auto inTurn = [previous = calls_.empty() ? std::shared_future<Outcome>() : calls_.back().outcome, work] {
    if (previous.valid()) previous.wait();
    return work();
  };
  calls_.push_back({std::async(std::launch::async, std::move(inTurn)).share(), std::move(found)});
}

void SecretKeyring::Pump() {
  // A wait of zero seconds only polls, so a frame is not held up by a locked keyring.
  while (!calls_.empty() && calls_.front().outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // The call leaves the queue before its handler runs, so a handler can start another call
    // without disturbing this one.
    const Call call = std::move(calls_.front());
    calls_.pop_front();
    const Outcome& outcome = call.outcome.get();
    if (!outcome.error.empty()) Log("The keyring is not available, so a login lasts for this run: {}", outcome.error);
    // The handler is called after a failure too, with no secret.
    if (call.found) Guarded([&] { call.found(outcome.secret); });
  }
}

}  // namespace ludrel
