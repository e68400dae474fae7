#pragma once

// The core and the layouts keep their texts as wide strings; ToQString is the
// one way they become Qt's.
#include "QtText.h"
