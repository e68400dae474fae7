#pragma once

#include <QIcon>

namespace kest {

// The program's icon in every size it ships.
QIcon AppIcon();

} // namespace kest
