#pragma once

#include <QDialog>

namespace kest {

// Names the program and its version. OK, Enter, Escape and the close box
// close it.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace kest
