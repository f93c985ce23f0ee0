#include "controls/RsetNew.h"

#include "controls/RsetScript.h"

void RsetNew::RsetDown() {
  RsetScript::rset = true;
}

void RsetNew::Rsetup() {
  RsetScript::rset = false;
}
