/// Turns localization terms into the texts shown to the player, and words the few texts that depend on a catalogue
/// entry.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/text/font.h"

namespace ludrel {

class Bonus;
class Drawing;
class Text;

class TF {
 public:
  /// The text of a term, with or without its "Locale/" prefix. A missing term gives a text that names the key.
  static std::string Get(const std::string& s);
  static Font GetLudrelFont();
  /// Gives the game's font to those of the texts that are present.
  static void ApplyFont(std::initializer_list<Ref<Text>> texts);

  /// The name of the plant that a bonus applies to; empty for a bonus that applies to all.
  static std::string ForProfit(const Bonus& item);
  static std::string ForProfit(const Drawing& card);
  static std::string GetTitleForLevel(int lvl);

  /// The store's own price text, or else the list price.
  static std::string GetStorePrice(const Bonus& item);
  static std::string GetShopItemDescription(const Bonus& item);
  /// The title line of a pack sold for bucks.
  static std::string GetShopItemAdditionalDescription(const Bonus& item);
  static std::string GetThankForItemBought(const Bonus& item);
  static std::string GetThankForSpecialOffer(const Bonus& item);
};

}  // namespace ludrel
