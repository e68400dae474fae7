#include "AppIcon.h"

#include <QDir>
#include <QGuiApplication>

namespace kest {

QIcon AppIcon()
{
    // The application's, once it has one: building it costs more than reading
    // the files later does.
    if (const QIcon shared = QGuiApplication::windowIcon(); !shared.isNull())
        return shared;
    // Every size the build put into the resources ("kest-32.png" is 32 px).
    // QIcon decodes each file as it is added, size given or not.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon"), QStringLiteral("kest-*.png"));
    for (const QString& file : sizes.entryList()) {
        const int extent = file.section('-', 1).section('.', 0, 0).toInt();
        icon.addFile(sizes.filePath(file), QSize(extent, extent));
    }
    return icon;
}

} // namespace kest
