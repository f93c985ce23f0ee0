#pragma once
#include "platform/core/Behaviour.h"

// A marker that scene objects carry; it does nothing.
class dbhsadabdas : public bl::Behaviour {};
