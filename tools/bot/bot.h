#pragma once

#include <string>

#include "bot/hand.h"
#include "bot/journal.h"

namespace ludrel {

class Bonus;
class Driver;
struct ShoppingList;

struct BotOptions {
  double days = 180;
  /// Stops once the tutorial has this many steps on record; 0 plays on.
  int steps = 0;
  /// Leaves whenever there is nothing to do, in place of keeping the regular player's hours.
  bool brisk = false;
  bool skipsVideos = false;
  /// Notes the state of the farm after every visit.
  bool verbose = false;
};

/// The regular player: one hour at first, then four ten-minute visits a day; watches the videos and never pays. It
/// reads the game's state freely, and changes it only through its hand.
class Bot {
 public:
  /// The farm must have finished loading.
  Bot(Driver& driver, const BotOptions& options);

  /// False when the days ran out before the goal, or a fault was seen.
  bool Play();

 private:
  double Now() const;
  bool Done() const;
  void Visit(double seconds);
  void Idle(double seconds);

  // The tutorial (bot_tutorial.cpp).
  /// Does what the current step asks, if that is possible yet. False when it is not.
  bool TakeStep();
  /// The coins that the current step needs in hand, or 0.
  static double StepPrice();
  void FollowTo(FarmMode mode, const std::string& button);
  void FollowToItem(const std::string& tab, const Bonus& item);
  void OrderBox();

  // Spending (bot_spending.cpp).
  void Buy(const ShoppingList& list);
  bool BuyItem(const std::string& tab, const Bonus& item);
  void SpendShares();
  void BuyExtras();
  bool HarvestIsDue() const;

  // What is free (bot.cpp).
  void ClaimRewards();
  void WatchVideos();
  void StartBoosters();

  Driver& driver_;
  BotOptions options_;
  Journal journal_;
  Hand hand_;
  double roundStart_ = 0;
  int purchases_ = 0;
  /// The shop's open tab, while the shop is open.
  std::string tab_;
};

}  // namespace ludrel
