// ludrel-gallery: writes a picture of every screen of the game into a folder, and lists the flaws that it finds.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "gallery/inspection.h"
#include "gallery/tour.h"
#include "host/system/command_line.h"
#include "support/temp_folder.h"

namespace ludrel {
namespace {

// Plays one chapter on a data folder of its own, which must outlive the tour. The result serves as
// the exit code of the child process: 0 without flaws, 1 otherwise.
int Photograph(const Chapter& chapter, HeadlessOptions options, const std::filesystem::path& folder) {
  const TempFolder data;
  options.dataFolder = data.Path();
  int stops = 0;
  bool flawless = true;
  Tour::Take(chapter, options, [&](Driver& driver, const std::string& stop) {
    // The counter keeps the pictures in the order of the tour: the first stop of the chapter
    // "early" becomes early-01-farm.png.
    const std::string name = fmt::format("{}-{:02}-{}.png", chapter.name, ++stops, stop);
    const std::string reply = driver.Execute("shot " + (folder / name).string());
    if (reply != R"({"ok":true})") throw std::runtime_error(reply);
    for (const std::string& flaw : FindFlaws(driver)) {
      std::cout << name << ": " << flaw << std::endl;
      flawless = false;
    }
  });
  return flawless ? 0 : 1;
}

/// A process can launch the game only once.
bool SucceedsInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  // The child must leave here, or it would return into the loop over the chapters and play the
  // remaining ones as well.
  if (child == 0) std::exit(RunProgram(body));
  int status = -1;
  // A failed fork gives -1 and counts as a failure. So does a child that a signal ended, since its
  // status is not 0.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int WriteGallery(int argc, char** argv) {
  // The folder stands where the options expect the program's name.
  const CommandLine line(argc - 1, argv + 1, "ludrel-gallery OUT [--size 1280x720] [--chapter NAME]",
                         {"--size", "--chapter"});
  if (argc < 2 || argv[1][0] == '-') line.Refuse("A folder for the pictures is needed");
  const std::filesystem::path folder = argv[1];
  HeadlessOptions options;
  line.ReadSize("--size", options.width, options.height);
  const auto wanted = [only = line.Value("--chapter")](const Chapter& chapter) {
    return !only || only == chapter.name;
  };
  if (std::ranges::none_of(Chapters(), wanted)) line.Refuse("There is no such chapter");

  std::filesystem::create_directories(folder);
  bool flawless = true;
  for (const Chapter& chapter : Chapters()) {
    // With &= the child runs even when an earlier chapter had flaws; a short-circuiting && with
    // the flag in front would skip it.
    if (wanted(chapter)) flawless &= SucceedsInChild([&] { return Photograph(chapter, options, folder); });
  }
  return flawless ? 0 : 1;
}

}  // namespace
}  // namespace ludrel

int main(int argc, char** argv) {
  return ludrel::RunProgram([=] { return ludrel::WriteGallery(argc, argv); });
}
