#pragma once
#include <cstddef>
#include <cstdint>

// One input of a fuzz target: libFuzzer calls it directly, the plain driver (PlainDriver.cpp)
// calls it for every corpus file and for mutations of them. A fault aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
