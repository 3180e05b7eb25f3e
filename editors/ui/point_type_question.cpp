/*
 * Runs the point type picker, returning its pick unless the asker's question was withdrawn.
 */
#include "editors/ui/point_type_question.h"

#include "controls/frame_window.h"
#include "editors/point_type_pick.h"

std::optional<std::string> AskPointType(const QWidget& asker) {
  std::string chosen;
  PickPointType(chosen);
  if (controls::QuestionWithdrawn(asker)) return std::nullopt;
  return chosen;
}
