/*
 * Gives the experience bar's title its font, if there is a title.
 */
#include "shell/experience_ui.h"

#include "engine/ui/text.h"
#include "shell/tf.h"

namespace ludrel {

void ExperienceUI::OnCreate() {
  if (Title) Title->font = TF::GetLudrelFont();
}

}  // namespace ludrel
