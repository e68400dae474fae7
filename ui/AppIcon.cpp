#include "AppIcon.h"

#include <QDir>

namespace kest {

QIcon AppIcon()
{
    // Every size the build put into the resources.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon"), QStringLiteral("kest-*.png"));
    for (const QString& file : sizes.entryList())
        icon.addFile(sizes.filePath(file));
    return icon;
}

} // namespace kest
