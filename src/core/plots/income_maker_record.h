/// The part of a plot that is saved. The live plot derives from it.
#pragma once

#include <string>
#include <vector>

#include "data/rolling_number.h"
#include "services/social/facebook_friend.h"

namespace ludrel {

struct IncomeMakerRecord {
  std::string Type;         ///< The plant kind, such as "Coal2".
  RollingNumber IncomeSum;  ///< Produced and not yet collected.
  int UnitsCount = 0;
  float IncomeCounter = 0;  ///< Seconds into the current cycle.
  bool Unlocked = false;
  int HarvestTaps = 0;
  RollingNumber EcoPrice;  ///< Loading gives a record that has none its economy's price.
  int Area = 0;
  std::vector<FacebookFriend> FriendFarmers;
  double ecoScore = 0;
};

}  // namespace ludrel
