#pragma once

#include <QApplication>

namespace kest {

// Runs the main window modally as the program's only loop.
class CKestConfigurationToolApp : public QApplication {
    Q_OBJECT

public:
    CKestConfigurationToolApp(int& argc, char** argv);
    // Shows the main window until it closes, with `siteFile` open in it if
    // given; returns false, as there is no further loop to run.
    bool InitInstance(const QString& siteFile = {});
};

} // namespace kest
