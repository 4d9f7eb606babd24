#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "features/tutorial/tutor_event.h"

namespace ludrel {

class Driver;

/// Watches a game being played and prints, as they come, the moments of the pace table, the tutorial's steps with what
/// the finger pointed at, and any fault: a stray finger, or a log line about something missing or thrown.
class Journal {
 public:
  explicit Journal(Driver& driver);

  void Look();
  /// Prints a line with the time since the launch.
  void Note(const std::string& text) const;
  /// Notes the state of the farm.
  void NoteFarm() const;

  bool SawLastMoment() const;
  int Faults() const { return static_cast<int>(faults_.size()); }

 private:
  void Fault(const std::string& text);

  Driver& driver_;
  TutorEvent step_;
  std::set<std::string> pointedAt_, moments_, faults_;
};

}  // namespace ludrel
