#include "MessageBoxPresenter.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kest {

void MessageBoxPresenter::ShowMessage(const std::wstring& text)
{
    ShowError(QString::fromStdWString(text));
}

void MessageBoxPresenter::ShowError(const QString& text)
{
    QMessageBox::warning(parent_, QCoreApplication::applicationName(), text);
}

} // namespace kest
