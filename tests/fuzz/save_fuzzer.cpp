// ludrel-fuzz [SECONDS [SEED]]: mutates saves and remote balance records. Each must be refused or load into a state
// that can be saved again, and a share of those that load is then played. Run it in the sanitizer build. After a
// finding, the input is in the folder whose name was printed at the start.
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "core/player_data.h"
#include "core/save/ludrel_serializer.h"
#include "data/db_manager.h"
#include "data/logic_settings.h"
#include "driver/driver.h"
#include "save/hand_written_save.h"
#include "support/child_process.h"
#include "support/saves.h"
#include "support/temp_folder.h"

namespace ludrel {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr unsigned kHangSeconds = 120;
// clang-format off
constexpr std::string_view kValues[] = {
    "null", "true", "false", "0", "-1", "1", "3", "9", "10", "28", "199999999", "2147483647", "-2147483648",
    "9223372036854775807", "-9223372036854775808", "0.0", "1E-320", "1E+38", "1.7976931348623157E+308", "-5.5", "NaN",
    "Infinity", "-Infinity", "[]", "{}", "[null]", "\"\"", "\"Nuke3\"", "\"Platinum\"", "\"TutorOut\"", "\"Gain15\"",
    "\"PostHarvest\"", "\"offer.003\"", "\"\\ud800\\0\"", "\"$id\"", "{\"$ref\":\"7\"}",
    "\"9999-12-31T23:59:59.9999999-14:00\"", "\"0001-01-01T00:00:00.0000000+14:00\"", "\"-9999999.23:59:59\"",
    "\"9999999.23:59:59\""};
/// A name that is not on the screen is an error that changes nothing, so one script suits any state.
constexpr std::string_view kScript[] = {
    "wait 22 5", "back", "wait 1 10", "tap Plot1", "tap Plot2", "tap BuildButton", "wait 1 10", "tap Plot1",
    "tap EcoButton", "wait 1 10", "tap Plot1", "back", "wait 1 10", "tap MainMenuButton", "wait 1 10",
    "tap Tab.ShoeBox", "wait 1 10", "back", "wait 1 10", "tap DrawButton", "wait 3 10", "back", "wait 1 10",
    "tap QuestsButton", "wait 1 10", "back", "wait 1 10", "tap DailyRewardsButton", "wait 1 10", "away 100000",
    "wait 2 10", "log"};
// clang-format on

[[noreturn]] void Finding(std::string_view what) {
  fmt::print(stderr, "Finding: {}\n", what);
  std::abort();
}

/// Tells texts, whole numbers, other numbers and words apart.
char KindOf(std::string_view value) {
  if (value.find('"') != value.npos) return '"';
  if (value.find_first_not_of(" -0123456789") == value.npos) return '0';
  return value.find_first_of(".ENI") != value.npos ? '.' : 'w';
}

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  size_t Below(size_t limit) { return random_() % limit; }

  std::string Mutate(std::string text) {
    for (size_t edits = 1 + Below(4); edits > 0 && !text.empty(); --edits) {
      Below(8) > 0 ? ReplaceValue(text) : Damage(text);
    }
    return text;
  }

 private:
  /// Keeps the syntax whole, so that the edit reaches the reader and the game.
  void ReplaceValue(std::string& text) {
    const size_t key_end = text.find("\":", Below(text.size()));
    if (key_end == text.npos) return;
    const size_t start = text.find_first_not_of('[', key_end + 2);
    if (start == text.npos || text[start] == '{') return;
    const size_t length = text.find_first_of(",]}", start) - start;
    std::string_view value;
    // Mostly one of the same kind, since any other is refused at once.
    for (int tries = 0; tries < 12 && (value.empty() || KindOf(value) != KindOf(text.substr(start, length))); ++tries) {
      value = kValues[Below(std::size(kValues))];
    }
    text.replace(start, length, value);
  }

  void Damage(std::string& text) {
    const size_t at = Below(text.size());
    switch (Below(4)) {
      case 0:
        text[at] = static_cast<char>(Below(256));
        break;
      case 1:
        text.erase(at, Below(80));
        break;
      case 2:
        text.insert(at, text.substr(Below(text.size()), Below(200)));
        break;
      default:
        text.resize(at);
    }
  }

  std::mt19937_64 random_;
};

template <typename Record>
std::optional<Record> TryRead(const std::string& text) {
  try {
    return LudrelSerializer::DeserializeJsonString<Record>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

void CheckCanBeSaved(const PlayerData& player) {
  // A `JsonError` here ends the run, and its message says what could not be read back.
  const auto again = LudrelSerializer::DeserializeJsonString<PlayerData>(LudrelSerializer::ToJson(player));
  if (!Json::accept(LudrelSerializer::ToJson(*again, JsonDialect::Standard))) Finding("the standard form is not JSON");
}

bool LoadsAsSave(const std::string& text) {
  std::optional<PlayerData> player = TryRead<PlayerData>(text);
  if (!player) return false;
  player->Init();
  CheckCanBeSaved(*player);
  return true;
}

bool LoadsAsRemoteRecord(const std::string& text) {
  const std::optional<LogicSettings> settings = TryRead<LogicSettings>(text);
  if (!settings || settings->FindProblem()) return false;
  PlayerData keeper;
  keeper.remoteLogicSettings = std::make_shared<LogicSettings>(*settings);
  CheckCanBeSaved(keeper);
  return true;
}

void Play(const std::string& save, const std::string& remote_record) {
  const TempFolder data;
  data.Write("SaveData", save);
  if (!remote_record.empty()) {
    data.Write("backend/title_data.json", R"({"LogicSettingsVersion":"999999"})");
    data.Write("backend/LudrelLogicData.json", remote_record);
  }
  ChildProcess game("ludrel-drive", {"--data", data.Path()});
  std::string reply;
  for (const std::string_view command : kScript) {
    game.WriteLine(command);
    reply = game.ReadLine();
    if (reply.empty()) Finding(fmt::format("the game ended at \"{}\"", command));
  }
  for (const char* sign : {"\"Exception: ", "is unreadable"}) {
    if (const size_t at = reply.find(sign); at != reply.npos) Finding(reply.substr(at, 300));
  }
  if (game.Finish() != 0) Finding("the game failed as it quit");
}

int Fuzz(double seconds, uint64_t seed) {
  const TempFolder folder;
  fmt::print(stderr, "Inputs go to {}\n", folder.Path().string());
  folder.Write("SaveData", SixPlotSave().dump());
  Driver driver({.dataFolder = folder.Path()});  // For the catalogue.
  driver.Wait(1);
  const std::string six_plots = LudrelSerializer::ToJson(*PlayerData::Instance());
  const std::string saves[] = {kHandWrittenSave, six_plots, SixPlotSave().dump(), LateGameSave().dump()};
  const std::string remote_record = LudrelSerializer::ToJson(DbManager::GetDefaultLogicSettings());

  Mutator mutator(seed);
  int tried = 0, loaded = 0, played = 0;
  const auto end = SteadyClock::now() + std::chrono::duration<double>(seconds);
  for (auto next_play = SteadyClock::now(); SteadyClock::now() < end; ++tried) {
    alarm(kHangSeconds);
    const bool remote = mutator.Below(4) == 0;
    const std::string text = mutator.Mutate(remote ? remote_record : saves[mutator.Below(std::size(saves))]);
    folder.Write("input", text);
    if (!(remote ? LoadsAsRemoteRecord(text) : LoadsAsSave(text))) continue;
    ++loaded;

    if (const auto start = SteadyClock::now(); start >= next_play) {  // A quarter of the time is left for reading.
      remote ? Play(six_plots, text) : Play(text, "");
      ++played;
      next_play = SteadyClock::now() + (SteadyClock::now() - start) / 3;
    }
  }
  fmt::print("No finding: {} inputs tried, {} loaded, {} played\n", tried, loaded, played);
  return 0;
}

}  // namespace
}  // namespace ludrel

int main(int argc, char** argv) {
  return ludrel::Fuzz(argc > 1 ? std::stod(argv[1]) : 600, argc > 2 ? std::stoull(argv[2]) : 1);
}
