#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Prints and parses the values of any `enum class` by name. The names come from the enum's own declaration, as the
/// compiler spells them, so there is no second list to keep in step.
namespace ludrel {

/// Names are known for the values from 0 up to this limit. Specialise it beside an enum that goes higher.
template <typename Enum>
inline constexpr size_t kEnumLimit = 64;

namespace enum_names_internal {

/// The signature ends in "ludrel::Colour::Red]" for a declared value and in "(ludrel::Colour)7]" for any other.
template <auto Value>
constexpr auto NameOf() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_suffix(1);
  const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
  return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <typename Enum, size_t... Values>
constexpr auto NamesOf(std::index_sequence<Values...>) {
  constexpr std::array<std::string_view, sizeof...(Values)> names = {NameOf<static_cast<Enum>(Values)>()...};
  static_assert((!names[Values].empty() || ...), "Include the enum's definition; a forward declaration has no names");
  static_assert(NameOf<static_cast<Enum>(sizeof...(Values))>().empty(), "Specialise kEnumLimit for this enum");
  return names;
}

template <typename Enum>
inline constexpr auto kNames = NamesOf<Enum>(std::make_index_sequence<kEnumLimit<Enum>>());

}  // namespace enum_names_internal

/// The value's name, or its number when it has none.
template <typename Enum>
requires std::is_enum_v<Enum> std::string ToString(Enum value) {
  const auto& names = enum_names_internal::kNames<Enum>;
  const auto index = static_cast<size_t>(value);
  if (index < names.size() && !names[index].empty()) return std::string(names[index]);
  return std::to_string(static_cast<long long>(value));
}

/// The value of exactly this name.
template <typename Enum>
std::optional<Enum> TryParseEnum(std::string_view name) {
  const auto& names = enum_names_internal::kNames<Enum>;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!name.empty() && names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

/// Throws std::invalid_argument for an unknown name.
template <typename Enum>
Enum ParseEnum(std::string_view name) {
  if (const std::optional<Enum> value = TryParseEnum<Enum>(name)) return *value;
  throw std::invalid_argument("\"" + std::string(name) + "\" is not a known name");
}

/// Every declared value, in rising order.
template <typename Enum>
std::vector<Enum> EnumValues() {
  const auto& names = enum_names_internal::kNames<Enum>;
  std::vector<Enum> values;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!names[i].empty()) values.push_back(static_cast<Enum>(i));
  }
  return values;
}

}  // namespace ludrel
