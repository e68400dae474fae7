#pragma once

#include <QIcon>

namespace kest {

// Icon 128: the program's icon in every size it ships.
QIcon AppIcon();

} // namespace kest
