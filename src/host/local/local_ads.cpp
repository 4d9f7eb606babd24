/*
 * Plays made-up adverts in a sheet and reports their progress to the listener. Load remembers a
 * unit in loaded_unit_, Show uses it up and waits for a free screen, and Play builds the film, the
 * countdown and the two buttons. Skipping tells only Hidden, while collecting, which is possible
 * once the countdown has ended, tells Rewarded first.
 */
#include "host/local/local_ads.h"

#include <cmath>

#include "host/local/sheet.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

using Kind = AdNotice::Kind;

constexpr float kVideoSeconds = 6;
constexpr int kNoFill = 204, kNotReady = -24;

struct Advert {
  const char* slogan;
  const char* plant;
};
constexpr Advert kAdverts[] = {
    {"Sheet.Ad.Slogan1", "plants/wind-"}, {"Sheet.Ad.Slogan2", "plants/sun-"}, {"Sheet.Ad.Slogan3", "plants/hydro-"}};

/// Clouds and a plane pass while the three grades of a plant spring up in turn.
void BuildFilm(Node& poster, const Advert& advert) {
  Node& film = Group(poster, "Film", {}, {792, 372}).Clip();
  const auto drift = [&film](std::string_view sprite, Vec2 from, float by, float scale) {
    Tween::On(Art(film, sprite, from, scale).node())
        .Unscaled()
        .MoveLocal(from + Vec2{by, 0}, kVideoSeconds, Ease::Linear);
  };
  drift("world/cloud", {-330, -90}, 60, 0.9f);
  drift("world/cloud", {250, -130}, 45, 0.7f);
  drift("world/plane", {-460, -70}, 940, 1);
  for (int grade = 1; grade <= 3; ++grade) {
    // The plots stand at x = -250, 0 and 250, unseen at scale 0 until their turn.
    Node& plot = Group(film, "Plot", {250.f * (grade - 2), 112}).SetScale(0);
    Art(plot, "world/plot-base");
    Art(plot, advert.plant + std::to_string(grade));
    // The grades start at 0.2, 1.5 and 2.8 seconds, so the last is fully grown at 3.25, well
    // within the video's six.
    Tween::On(plot).Unscaled().Delay(1.3f * grade - 1.1f).Scale(1.1f, 0.45f, Ease::OutBack);
  }
  Node& slogan = Label(film, Term(advert.slogan), Outlined(46), {0, -138}, {740, 66}).node();
  Tween::On(slogan).Unscaled().Scale(1.04f, 0.8f, Ease::InOutSine).Scale(1, 0.8f, Ease::InOutSine).Repeat();
}

/// Counts the video down, then puts the confirm button in the place of the skip button.
void BuildCountdown(Node& body, Node& skip, Node& collect) {
  Image& bar = ProgressBar(body, {-105, 203}, {590, 26}, kLime);
  Text& caption = Label(body, "", Inked(25), {300, 203}, {200, 36}, kRight);
  const Callback<float> show(body, [&bar, &caption](float progress) {
    bar.fillAmount = progress;
    // Rounding up shows 6 at the start, 3 at half time and 1 until the very end.
    caption.SetText(Format(Term("Sheet.Ad.Countdown"), static_cast<int>(std::ceil((1 - progress) * kVideoSeconds))));
  });
  const Action finish(body, [&caption, &skip, &collect] {
    caption.SetText(Term("Sheet.Ad.Earned"));
    caption.color = kGreen;
    skip.SetActive(false);
    collect.SetActive(true);
  });
  // Fills in the caption at once, which would otherwise be blank until the tween's first step.
  show(0);
  collect.SetActive(false);
  Tween::On(body).Unscaled().Run(show, kVideoSeconds, Ease::Linear).Call(finish);
}

}  // namespace

void LocalAds::Initialize(const std::string&, std::function<void()> initialized) { Later(std::move(initialized)); }

void LocalAds::Load(const std::string& unit_id) {
  Later([this, unit_id] {
    // Tested when the answer is due, not when the load was requested.
    if (!Working()) return Notify(Kind::LoadFailed, unit_id, kNoFill);
    // One unit is held at a time. It is set before the notice, so that a listener can show it at
    // once.
    loaded_unit_ = unit_id;
    Notify(Kind::Loaded, unit_id);
  });
}

void LocalAds::Show(const std::string& unit_id) {
  // Read before the unit is cleared. A load is spent by one Show, even if that fails.
  const bool ready = IsReady(unit_id);
  loaded_unit_.clear();
  WhenScreenIsFree([=, this] { ready&& Working() ? Play(unit_id) : Notify(Kind::DisplayFailed, unit_id, kNotReady); });
}

void LocalAds::Play(const std::string& unit_id) {
  // Holds a copy of unit_id, since the buttons are pressed after Play has returned and its
  // reference may be gone.
  const auto tell = [this, unit_id](Kind kind) { Later([=, this] { Notify(kind, unit_id); }); };
  Sheet& sheet = Sheet::Open({"Ad", "icons/video", {800, 436}});
  Node& poster = Art(sheet.Body(), "services/poster", {0, -26}).node().SetName("Sheet.Advert");
  poster.SetHitShape(HitShape::Box).Add<Button>(Action(sheet, [tell] { tell(Kind::Clicked); })).pressedScale = 1;
  // The adverts take turns: with three of them, the fourth showing has the first again.
  BuildFilm(poster, kAdverts[shown_++ % std::size(kAdverts)]);
  Node& skip = sheet.AddCancel(Term("Sheet.Ad.Skip"), [tell] { tell(Kind::Hidden); });
  Node& collect = sheet.AddConfirm(Term("Sheet.Ad.Collect"), [tell] {
    tell(Kind::Rewarded);
    tell(Kind::Hidden);
  });
  BuildCountdown(sheet.Body(), skip, collect);
  Notify(Kind::Displayed, unit_id);
}

void LocalAds::Notify(Kind kind, const std::string& unit_id, int error_code) const {
  if (listener_) listener_({kind, unit_id, error_code});
}

}  // namespace ludrel
