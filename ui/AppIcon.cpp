#include "AppIcon.h"

#include <QDir>

namespace kest {

QIcon AppIcon()
{
    // Every size the build put into the resources ("kest-32.png" is 32 px).
    // Given its size, a file is read only when that size is drawn.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon"), QStringLiteral("kest-*.png"));
    for (const QString& file : sizes.entryList()) {
        const int extent = file.section('-', 1).section('.', 0, 0).toInt();
        icon.addFile(sizes.filePath(file), QSize(extent, extent));
    }
    return icon;
}

} // namespace kest
