#pragma once

#include <QIcon>

namespace kest {

// The program's icon in the sizes its windows show.
QIcon AppIcon();

} // namespace kest
