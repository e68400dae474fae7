#include "CKestConfigurationToolApp.h"

#include "CKestConfigurationToolDlg.h"

#include "StopSignals.h"

#include <QTimer>

namespace kest {

CKestConfigurationToolApp::CKestConfigurationToolApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The icon comes with the main window's, after its first paint.
    setDesktopFileName(QStringLiteral("org.kest.ConfigurationTool"));
}

bool CKestConfigurationToolApp::InitInstance(const QString& siteFile)
{
    // A logout's SIGTERM, or SIGHUP and Ctrl+C from a terminal, stops a send
    // at the next safe point and ends the window.
    const StopSignals stops;
    CKestConfigurationToolDlg dialog;
    dialog.TerminateOn(stops);
    // Opened from within the loop, over the window the user already sees.
    if (!siteFile.isEmpty())
        QTimer::singleShot(0, &dialog, [&dialog, siteFile] {
            if (CKestConfigurationToolDlg::IsInventoryFile(siteFile))
                dialog.OpenBuilding(siteFile);
            else
                dialog.OpenSiteFile(siteFile);
        });
    dialog.exec();
    return false;
}

} // namespace kest
