/// The two screens of the stand-in social network, and the people who live on it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ludrel {

struct AppRequest;

struct LocalPerson {
  const char* id;
  const char* first_name;
  const char* portrait;
};

inline constexpr LocalPerson kLocalPlayer{"1000", "Alex", "social/portrait-player"};
inline constexpr std::array<LocalPerson, 8> kLocalFriends{{
    {"1001", "Amara", "social/portrait-amara"},
    {"1002", "Bruno", "social/portrait-bruno"},
    {"1003", "Chloe", "social/portrait-chloe"},
    {"1004", "Dev", "social/portrait-dev"},
    {"1005", "Elsie", "social/portrait-elsie"},
    {"1006", "Finn", "social/portrait-finn"},
    {"1007", "Hana", "social/portrait-hana"},
    {"1008", "Otto", "social/portrait-otto"},
}};

void OpenSignInSheet(const std::vector<std::string>& permissions, std::function<void(bool agreed)> done);

/// Shows the request's recipients, or lets the player pick them. Gives their ids, or nothing when it is cancelled.
void OpenRequestSheet(const AppRequest& request, std::function<void(std::optional<std::vector<std::string>>)> done);

}  // namespace ludrel
