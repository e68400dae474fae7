#include "RunOnlySettings.h"

#include <QSettings>
#include <QTemporaryDir>

namespace kest {

void KeepSettingsForThisRunOnly()
{
    static QTemporaryDir folder; // removed when the program ends
    static const bool moved = [] {
        if (!folder.isValid())
            return false;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    (void)moved;
}

} // namespace kest
