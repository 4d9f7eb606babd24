/// Counts what this thread takes from the heap through operator new. The sanitizers keep their own operator new, so
/// there nothing is counted and `Counted` is false.
#pragma once

#include <cstddef>

namespace ludrel {

class AllocationCount {
 public:
  AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  ~AllocationCount();

  static bool Counted();
  /// Allocations since this object was made.
  size_t Allocations() const;

 private:
  size_t start_;
};

}  // namespace ludrel
