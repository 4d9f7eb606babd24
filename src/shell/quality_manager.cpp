/*
 * Chooses between HD and SD by screen size, loads the picture bundles for that choice, looks
 * sprites up in them by name, and runs the curtain animations. Both loads go through LoadBundle,
 * which fills a static bundle with its list of names and reports progress; until then lookups give
 * an empty sprite. The curtain serves once: after it has been hidden, RemoveCurtain destroys it
 * while the service lives on.
 */
#include "shell/quality_manager.h"

#include <algorithm>

#include "engine/engine.h"

namespace ludrel {
namespace {

std::string Lower(std::string text) {
  // Passing a negative `char` to tolower is undefined behaviour, hence the cast.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

Sprite FindInBundle(const AssetBundle* bundle, const std::vector<std::string>& paths, const std::string& name) {
  if (!bundle || name.empty()) return {};
  const std::string wanted = Lower(name) + ".png";
  for (const std::string& path : paths) {
    // Only the wanted name was lowered, so the bundle's paths must be in lower case already. The
    // part after the last slash is compared: `Corn` finds `x/corn.png`. Without a slash, rfind
    // gives npos and adding 1 wraps to 0, which takes the whole path.
    if (std::string_view(path).substr(path.rfind('/') + 1) == wanted) return bundle->Load(path);
  }
  return {};
}

template <class T>
std::vector<Ref<T>> AsRefs(const std::vector<T*>& components) {
  return {components.begin(), components.end()};
}

/// Builds each template out of sight. The copies last until the end of the frame.
template <class T>
std::vector<Ref<T>> FindInTemplates(const std::vector<std::string>& folders) {
  Node& shelf = Scenes::NewPersistent("Audit").SetActive(false);
  for (const std::string& folder : folders) {
    for (const std::string& path : Templates::Under(folder)) Templates::Instantiate(path, shelf);
  }
  Destroy(shelf);
  // The copies can still be collected after the Destroy above, but the caller must use the result
  // within this frame.
  return AsRefs(shelf.GetAllInChildren<T>());
}

}  // namespace

Ref<QualityManager> QualityManager::Instance() {
  if (!instance) instance = Templates::InstantiatePersistent("QualityManager")->Get<QualityManager>();
  return instance;
}

void QualityManager::OnCreate() { Log("{}", Quality()); }

void QualityManager::DestroyQualityManager() { Destroy(node()); }

// A longer side of exactly 1460 pixels still gives SD; 1461 gives HD.
std::string QualityManager::Quality() { return ScreenSize() > HDSize ? "HD" : "SD"; }

int QualityManager::ScreenSize() { return std::max(Screen::Width(), Screen::Height()); }

float QualityManager::ActualWidth() { return static_cast<float>(Screen::Width()); }

float QualityManager::ActualHeight() { return static_cast<float>(Screen::Height()); }

Routine QualityManager::AdjustQuality() {
  // The threshold grows with the screen, in whole pixels: 1920 gives 15.
  Input::SetDragThreshold(ScreenSize() / 128);
  Assets::UnloadUnused();
  co_return;
}

void QualityManager::StartTimer(const std::string& id) { timers[id] = Time::Realtime(); }

void QualityManager::StopTimer(const std::string& id) {
  // Extracting removes the timer, so a second stop, or a stop without a start, logs nothing.
  const auto timer = timers.extract(id);
  if (timer) Log("{}: {:.3f}s", id, Time::Realtime() - timer.mapped());
}

Routine QualityManager::LoadPuzzle() {
  return LoadBundle("cardsvariant.", "PuzzleCards", &PuzzleBundle, &CardNames, &PuzzleLoadProgress);
}

Routine QualityManager::LoadShopItems() {
  return LoadBundle("shopicons.", "ShopIcons", &ShopItemsBundle, &ShopNames, &ShopItemsLoadProgress);
}

// The strings are taken by value because the routine runs on across frames, when the caller's
// arguments may be gone. A bundle loaded earlier is kept, and only the progress is set.
Routine QualityManager::LoadBundle(std::string name, std::string timer, std::shared_ptr<AssetBundle>* bundle,
                                   std::vector<std::string>* names, float* progress) {
  if (!*bundle) {
    StartTimer(timer);
    // The prefix ends in a dot, so an HD screen loads `cardsvariant.hd`.
    const BundleLoad load(name + Lower(Quality()));
    while (!load.Done()) {
      *progress = load.Progress();
      co_await EndOfFrame();
    }
    StopTimer(timer);
    *bundle = load.Bundle();
    if (bundle == &ShopItemsBundle) Log("ShopItemsBundle is {}", *bundle ? "NOT NULL" : "NULL");
    if (*bundle) *names = (*bundle)->AssetNames();
  }
  *progress = 1;
}

Sprite QualityManager::GetCard(const std::string& incomeMakerType) {
  if (const auto cached = cardCache.find(incomeMakerType); cached != cardCache.end()) return cached->second;
  Sprite card = FindInBundle(PuzzleBundle.get(), CardNames, incomeMakerType);
  // Misses are not cached, so a card asked for before its bundle arrives can still be found later.
  if (card) cardCache.emplace(incomeMakerType, card);
  return card;
}

Sprite QualityManager::GetShopItem(const std::string& shopItemName) {
  return FindInBundle(ShopItemsBundle.get(), ShopNames, shopItemName);
}

void QualityManager::ShowClouds(Action callback) {
  if (std::exchange(cloudsAreShown, true)) return;
  if (!WaitAnimator) return callback();
  WaitAnimator->node().SetActive(true);
  StartRoutine(PlayCurtain("HugeClouds_Show", std::move(callback), 0));
}

void QualityManager::HideClouds(Action callback) {
  if (!std::exchange(cloudsAreShown, false)) return;
  // With no animator there is nothing to wait for, so the callback runs at once.
  if (!WaitAnimator) return callback();
  const auto finish = [this, callback] {
    RemoveCurtain();
    callback();
  };
  StartRoutine(PlayCurtain("HugeClouds_Hide", {this, finish}, 2));
}

Routine QualityManager::PlayCurtain(std::string state, Action action, float delay) {
  co_await Seconds(delay);
  WaitAnimator->PlayFromStart(state);
  // This wait separates starting the state from reading its length, so that the length read below
  // is that of the new state.
  co_await EndOfFrame();
  co_await Seconds(WaitAnimator->CurrentLength());
  action();
}

void QualityManager::RemoveCurtain() {
  // RecoveryNotice waits for WaitAnimator to go before it shows its toast.
  Destroy(WaitAnimator->node());
  if (auto* scaler = node().Get<CanvasScaler>()) scaler->SetEnabled(false);
  if (auto* canvas = node().Get<Canvas>()) canvas->SetEnabled(false);
}

std::vector<Ref<Image>> QualityManager::FindAllImages() {
  std::vector<Ref<Image>> images = AsRefs(Scenes::FindAll<Image>());
  // Nameless sprites are dropped here too, whereas FindImagesInTemplates keeps them.
  std::erase_if(images, [](const auto& image) { return !image->sprite || image->sprite.Name().empty(); });
  return images;
}

std::vector<Ref<Animator>> QualityManager::FindAllAnimators() { return AsRefs(Scenes::FindAll<Animator>()); }

std::vector<Ref<Image>> QualityManager::FindImagesInTemplates(const std::vector<std::string>& paths) {
  std::vector<Ref<Image>> images = FindInTemplates<Image>(paths);
  std::erase_if(images, [](const auto& image) { return !image->sprite; });
  return images;
}

std::vector<Ref<Animator>> QualityManager::FindAnimatorsInTemplates(const std::vector<std::string>& paths) {
  return FindInTemplates<Animator>(paths);
}

}  // namespace ludrel
