#pragma once

#include <string>

namespace kest {

// Why the windowing system that Qt would pick cannot be used, naming what was
// tried; empty when one answers. Asked before the application exists, since
// Qt aborts when it finds no usable display.
std::string DisplayProblem();

} // namespace kest
