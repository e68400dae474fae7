#pragma once

#include "DialogLayout.h"

#include <QHash>
#include <QList>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace kest {

struct BuiltLayout {
    QHash<int, QWidget*> byId; // controls with an id of their own
    QList<QWidget*> inOrder;   // every visible control, in declaration order
    int gap = 0;               // pixels kept between a control and its neighbours
};

// Creates the controls of a layout as children of `dialog`, sized from the
// dialog's font, and fixes the dialog's size. A text that needs more room
// than its rectangle (another language) widens its control and moves the
// columns beyond it, and the dialog grows to hold them. Creation in
// declaration order gives the tab order; the stacking is set so earlier
// controls lie on top.
BuiltLayout BuildLayout(QWidget& dialog, const layout::Dialog& form);

// A layout's text as the window shows it, in the user's language.
QString ShownText(std::string_view english);

// Widens each list whose longest entry would not show whole when closed, as
// BuildLayout widens a control for its text; called once the lists have
// their entries, before anything else joins the dialog.
void WidenListsToFit(const BuiltLayout& built);

} // namespace kest
