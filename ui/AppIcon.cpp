#include "AppIcon.h"

namespace kest {

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/kest-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kest
