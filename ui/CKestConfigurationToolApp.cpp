#include "CKestConfigurationToolApp.h"

#include "CKestConfigurationToolDlg.h"

#include "AppIcon.h"

namespace kest {

CKestConfigurationToolApp::CKestConfigurationToolApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setWindowIcon(AppIcon());
    setDesktopFileName(QStringLiteral("org.kest.ConfigurationTool"));
}

bool CKestConfigurationToolApp::InitInstance()
{
    CKestConfigurationToolDlg dialog;
    dialog.exec();
    return false;
}

} // namespace kest
