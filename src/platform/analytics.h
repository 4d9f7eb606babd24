#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ludrel {

/// The clients of the analytics services. Delivery, retry and storage are their business; nothing is answered.
class Analytics {
 public:
  enum class Service { AppsFlyer, GameAnalytics, Engine, AppMetrica };
  enum class Kind { Event, Business, Transaction, Revenue };
  using Value = std::variant<std::string, std::int64_t, double>;
  using Values = std::vector<std::pair<std::string, Value>>;

  virtual ~Analytics() = default;
  /// The configuration may hold keys, and is never recorded.
  virtual void Start(Service service, const Values& configuration) = 0;
  virtual void Send(Service service, Kind kind, std::string_view name, const Values& values) = 0;
};

}  // namespace ludrel
