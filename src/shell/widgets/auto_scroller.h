/// A long text that fades in, scrolls itself to its end and fades out, like film credits.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class AutoScroller : public Component {
 public:
  Ref<ScrollView> scroll;
  Ref<Text> contentText;
  bool autoRepeat = true;
  float autoRepeatDelay = 1;
  float speedFade = 1;
  /// The share of the whole text that passes each second.
  float speedScroll = 0.1f;

  bool endOfscroll() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine Scroll();
  void Rewind();

  bool scrollInProgress = false;
};

}  // namespace ludrel
