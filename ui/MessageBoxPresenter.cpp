#include "MessageBoxPresenter.h"

#include "QtText.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kest {

void MessageBoxPresenter::ShowMessage(const std::wstring& text)
{
    QMessageBox::warning(parent_, QCoreApplication::applicationName(), ToQString(text));
}

} // namespace kest
