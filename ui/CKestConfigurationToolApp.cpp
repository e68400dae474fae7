#include "CKestConfigurationToolApp.h"

#include "CKestConfigurationToolDlg.h"

#include <QIcon>

namespace kest {

CKestConfigurationToolApp::CKestConfigurationToolApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/kest-%1.png").arg(size));
    setWindowIcon(icon);
    setDesktopFileName(QStringLiteral("KestConfigurationTool"));
}

bool CKestConfigurationToolApp::InitInstance()
{
    CKestConfigurationToolDlg dialog;
    dialog.exec();
    return false;
}

} // namespace kest
