/*
 * Plays the game for many virtual hours with random taps and checks that it does not keep growing.
 * PlayLong goes minute by minute: it taps plots, now and then opens a screen or stays away, and
 * reads the log. ClosePopups then brings the farm back, so that samples are taken in a like state.
 * The first third of the samples sets the limits for counts, heap and log in the rest, and a
 * breach is thrown as a Finding.
 */
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/scene/application.h"
#include "soak/soak.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps freed blocks aside for a while, so only it knows what is still in use.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ludrel {
namespace {

/// What the player does now and then between the collects, each followed by the back key.
constexpr const char* kVisits[] = {"MainMenuButton", "QuestsButton", "DailyRewardsButton",
                                   "DrawButton",     "BuildButton",  "EcoButton"};
/// The journals of the data folder are cut at 256 KiB, and the game's own files are far smaller.
constexpr int64_t kLargestFileBytes = 600 << 10, kLargestFolderBytes = 4 << 20;
constexpr int64_t kHeapSlackBytes = 4 << 20;
constexpr size_t kCountSlack = 20;

// Counts the bytes in use rather than those held from the system, so freed memory that the
// allocator keeps does not look like growth.
int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

// The file counts in pages. Its first field is the total size, read here just to get past it to
// the resident part.
int64_t Resident() {
  int64_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// For commands that must succeed. Where a refusal does no harm, as with a random tap, the callers
// use Execute and ignore the reply.
Json Do(Driver& driver, const std::string& command) {
  Json reply = Json::parse(driver.Execute(command));
  if (!reply["ok"]) throw Finding(fmt::format("\"{}\" failed: {}", command, reply.dump()));
  return reply;
}

/// The log since the last call, which must hold no exception.
int64_t TakeLog(Driver& driver) {
  const Json lines = Do(driver, "log")["lines"];
  for (const Json& line : lines) {
    const std::string text = line;
    if (text.starts_with("Missing ") || text.starts_with("Exception: ")) throw Finding("logged \"" + text + "\"");
  }
  return static_cast<int64_t>(lines.size());
}

// Goes back twice, then taps the main button, and repeats that pattern until the plain farm is
// reached. After ten tries it returns without an error.
void ClosePopups(Driver& driver) {
  for (int presses = 0; presses < 10; ++presses) {
    const Json state = Do(driver, "state");
    if (state["popups"].empty() && !state["shop"] && state["mode"] == "Collect") return;
    // A popup without a close button is answered; none that the day meets starts a purchase.
    driver.Execute(presses % 3 == 2 ? "tap Popup.Main" : "back");
    Do(driver, "wait 1");
  }
}

// Allows 20 more or 2 percent more, whichever is larger: 600 may become 620, and 5000 may become
// 5100.
bool Grew(size_t first, size_t now) { return now > first + std::max(kCountSlack, first / 50); }

}  // namespace

std::string Describe(const Sample& sample) {
  return fmt::format(
      "{:6.2f} h: {} nodes, {} components, {} routines, {} tweens, heap {:.1f} MiB, resident {:.1f} MiB, "
      "{} log lines, largest file {} KiB, folder {} KiB",
      sample.hours, sample.nodes, sample.components, sample.routines, sample.tweens, sample.heapBytes / 1048576.,
      sample.residentBytes / 1048576., sample.logLines, sample.largestFileBytes >> 10, sample.folderBytes >> 10);
}

std::vector<Sample> PlayLong(Driver& driver, const std::filesystem::path& folder, const LongPlay& play) {
  std::mt19937_64 random(play.seed);
  const std::string minute = fmt::format("wait 60 {}", play.framesPerSecond);
  std::vector<Sample> samples;
  int64_t logLines = 0;
  const auto minutes = static_cast<int64_t>(play.hours * 60);
  const auto sampleEvery = std::max<int64_t>(1, static_cast<int64_t>(play.sampleHours * 60));
  for (int64_t at = 1; at <= minutes; ++at) {
    std::vector<std::string> plots;
    for (const ScreenTarget& target : ReadTargets()) {
      if (target.name.starts_with("Plot")) plots.push_back(target.name);
    }
    // The plots are read once a minute, and an earlier tap may have brought up something that
    // covers them, so a refused tap is no finding.
    for (int taps = 0; taps < 3 && !plots.empty(); ++taps) driver.Execute("tap " + plots[random() % plots.size()]);
    if (at % 7 == 0) {
      driver.Execute(std::string("tap ") + kVisits[random() % std::size(kVisits)]);
      Do(driver, "wait 2");
      Do(driver, "back");
    }
    // Happens at minutes 180, 360 and so on. The 900 seconds are not counted in the sample's
    // hours, and neither are the short waits after visits and popups.
    if (at % 180 == 0) Do(driver, "away 900");
    Do(driver, minute);
    logLines += TakeLog(driver);
    ClosePopups(driver);
    if (at % sampleEvery) continue;

    Sample sample{.hours = at / 60.};
    const Application::Census census = Application::Count();
    sample.nodes = census.nodes;
    sample.components = census.components;
    sample.routines = census.routines;
    sample.tweens = census.tweens;
    sample.heapBytes = HeapInUse();
    sample.residentBytes = Resident();
    // Takes the lines counted since the last sample and starts again from zero, so samples can be
    // compared with each other.
    sample.logLines = std::exchange(logLines, 0);
    sample.largestFileBytes = sample.folderBytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const auto bytes = static_cast<int64_t>(entry.file_size());
      sample.largestFileBytes = std::max(sample.largestFileBytes, bytes);
      sample.folderBytes += bytes;
    }
    samples.push_back(sample);
  }

  // The first third of the play is the measure for the rest: by then every screen has been opened once.
  if (samples.empty()) return samples;
  Sample most = samples.front();
  // Ten samples give three to measure and seven to judge. With two, one measures the other; a lone
  // sample has nothing to be judged against.
  const size_t measured = std::max<size_t>(1, samples.size() / 3);
  for (size_t index = 0; index < measured; ++index) {
    const Sample& sample = samples[index];
    // Carries over the fields that are compared with it below. Files have fixed limits instead,
    // and resident memory is reported but not judged here.
    most = {.nodes = std::max(most.nodes, sample.nodes),
            .components = std::max(most.components, sample.components),
            .routines = std::max(most.routines, sample.routines),
            .tweens = std::max(most.tweens, sample.tweens),
            .heapBytes = std::max(most.heapBytes, sample.heapBytes),
            .logLines = std::max(most.logLines, sample.logLines)};
  }
  for (size_t index = measured; index < samples.size(); ++index) {
    const Sample& sample = samples[index];
    // The heap may exceed the measure by a tenth and 4 MiB, so 100 MiB allows 114. Log lines may
    // double and add 1000, so 300 allow 1600.
    const bool grew = Grew(most.nodes, sample.nodes) || Grew(most.components, sample.components) ||
                      Grew(most.routines, sample.routines) || Grew(most.tweens, sample.tweens) ||
                      sample.heapBytes > most.heapBytes + most.heapBytes / 10 + kHeapSlackBytes ||
                      sample.logLines > 2 * most.logLines + 1000;
    if (grew || sample.largestFileBytes > kLargestFileBytes || sample.folderBytes > kLargestFolderBytes) {
      throw Finding(
          fmt::format("it grows beyond the most of the first third:\n  {}\n  {}", Describe(most), Describe(sample)));
    }
  }
  return samples;
}

}  // namespace ludrel
