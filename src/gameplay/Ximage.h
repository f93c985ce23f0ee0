#pragma once
#include "platform/core/Behaviour.h"

// A marker that scene objects carry; it does nothing.
class Ximage : public bl::Behaviour {};
