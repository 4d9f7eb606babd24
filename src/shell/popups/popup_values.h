#pragma once

#include <any>
#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace ludrel {

/// One argument of a popup. Caller and popup agree on its exact type:
///
///     PrePause PostPause Pause PostRecycle AdHarvest PreHarvest Harvest PostHarvest   {RollingNumber}
///     PreRecycle PreElement PostElement   {float}
///     GetBucks SpecialOffers              {Bonus*}
///     HoldOnPrice                         {Ref<BuyItemController>}
///     Info                                {InfoType}
///     CommonMessageIcon                   {title, description, button title (strings), Sprite}
///     PuzzlePopup                         {the Drawing, bool}
///     TutorialBonusPopup                  {step name (string), RollingNumber}
class PopupValue {
 public:
  PopupValue() = default;
  PopupValue(const char* text) : value_(std::string(text)) {}
  template <typename T>
  requires(!std::same_as<T, PopupValue>) PopupValue(T value) : value_(std::move(value)) {}

  bool HasValue() const { return value_.has_value(); }

  template <typename T>
  bool Is() const {
    return std::any_cast<T>(&value_) != nullptr;
  }

  /// Throws when the value is of another type.
  template <typename T>
  const T& As() const {
    return std::any_cast<const T&>(value_);
  }

 private:
  std::any value_;
};

/// The arguments of a popup, as in `ShowPopup(PopupType::Pause, true, true, {income})`.
using PopupValues = std::vector<PopupValue>;

}  // namespace ludrel
