#include "CAboutDlg.h"

#include "AppIcon.h"
#include "ControlIds.h"
#include "DialogLayout.h"
#include "LayoutBuilder.h"

#include <QPushButton>

namespace kest {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setWindowIcon(AppIcon());
    const BuiltLayout built = BuildLayout(*this, layout::AboutDialog);
    auto* ok = qobject_cast<QPushButton*>(built.byId.value(ids::Ok));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

} // namespace kest
