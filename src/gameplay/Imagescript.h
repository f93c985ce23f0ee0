#pragma once
#include "platform/core/Behaviour.h"

// An image marker that scenes carry; it does nothing.
class Imagescript : public bl::Behaviour {};
