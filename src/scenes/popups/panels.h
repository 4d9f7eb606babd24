#pragma once

namespace ludrel {

class Node;

// The panels of the popups that belong to no feature. Each function adds its group to `panels`.

void BuildAbsencePopups(Node& panels);
void BuildMarketPopups(Node& panels);
void BuildBoosterPopups(Node& panels);
/// Greetings, questions, errors and explanations.
void BuildNoticePopups(Node& panels);

}  // namespace ludrel
