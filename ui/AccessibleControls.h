#pragma once

#include <QList>

class QWidget;

namespace kest {

// Makes the main window readable by screen readers: each list is announced by
// what it is for and its selected entry, and the window lists its controls in
// the order a user reads them. Installs itself once; harmless to call again.
void InstallAccessibleControls();

// What the window tells the accessibility layer about itself.
class AccessibleWindow {
public:
    virtual ~AccessibleWindow() = default;
    // The controls in reading (tab) order.
    [[nodiscard]] virtual QList<QWidget*> ReadingOrder() const = 0;
};

} // namespace kest
