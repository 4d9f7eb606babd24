#pragma once

#include <string>
#include <vector>

namespace ludrel {

class Driver;

/// What is wrong with the screen as it stands, a line for each flaw: texts that spill or were not filled in, targets
/// that are out of reach or too small for a finger, and whatever has been logged as missing since the last call.
std::vector<std::string> FindFlaws(Driver& driver);

}  // namespace ludrel
