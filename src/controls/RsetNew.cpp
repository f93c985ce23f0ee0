/*
 * Raises the flags RsetScript reads; rsetTapped outlives the release, so a quick tap still counts.
 */
#include "controls/RsetNew.h"

#include "controls/RsetScript.h"

void RsetNew::RsetDown() {
  RsetScript::rset = true;
  RsetScript::rsetTapped = true;
}

void RsetNew::Rsetup() {
  RsetScript::rset = false;
}
