#pragma once
#include "platform/core/Behaviour.h"

// A marker that scene objects carry; it does nothing.
class Uiimage : public bl::Behaviour {};
