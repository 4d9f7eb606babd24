#pragma once

#include <deque>
#include <future>
#include <memory>

#include "platform/keyring.h"

namespace ludrel {

/// The desktop's keyring. A locked one holds a call up until the player has answered its prompt, so every call runs on
/// a thread of its own. Where there is no keyring, nothing is stored and nothing is found.
class SecretKeyring : public Keyring {
 public:
  /// Each data folder has secrets of its own.
  explicit SecretKeyring(std::string data_folder);
  /// Gives calls under way a moment to finish, then cancels them.
  ~SecretKeyring() override;

  void Read(const std::string& name, Found found) override;
  void Write(const std::string& name, const std::string& secret) override;
  void Remove(const std::string& name) override;

  /// Delivers the answers that have come in. Once per frame.
  void Pump();

 private:
  struct Service;
  struct Outcome {
    std::optional<std::string> secret;
    std::string error;
  };
  struct Call {
    std::shared_future<Outcome> outcome;
    Found found;
  };

  void Enqueue(std::function<Outcome()> work, Found found = {});

  std::unique_ptr<Service> service_;
  std::deque<Call> calls_;
};

}  // namespace ludrel
