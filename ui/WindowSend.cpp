#include "CKestConfigurationToolDlg.h"

#include "BusyLook.h"
#include "ClaimedSend.h"
#include "NetworkLine.h"
#include "PortInventory.h"
#include "ProgressBarAdapter.h"
#include "SiteFileCommands.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStyle>
#include <QTime>
#include <QWindow>

#include <algorithm>

// The send, and what the window does with input and with a close while it
// runs: input is held back, a close waits for the send's end.
namespace kest {

void CKestConfigurationToolDlg::OnBnClickedSend()
{
    // Input stays out while the send runs, painting goes on (the pause keeps
    // the event loop turning); what the user did meanwhile is dropped below.
    const QString target = SendTargetName();
    ShowSendLine({});
    QString error;
    QString server; // HOST:PORT, while the send connects to one
    if (const std::optional<NetworkAddress> address =
            ParseNetworkAddress(SerialPort.NetworkTarget(), error)) {
        const QString host =
            address->host.contains(':') ? QStringLiteral("[%1]").arg(address->host) : address->host;
        server = QStringLiteral("%1:%2").arg(host).arg(address->port);
        progress_->SayUntilFirstStep(tr("Connecting to %1:%2\u2026").arg(host).arg(address->port));
    }
    cancelConnect_.requested = false;
    SerialPort.SetConnectStop(&cancelConnect_);
    SendOutcome outcome;
    {
        BusyLook busy(*this);
        busy_ = &busy;
        const auto forget = qScopeGuard([this] { busy_ = nullptr; });
        qApp->installEventFilter(this);
        ShowConnectCancel(!server.isEmpty());
        outcome = RunClaimedSend(SerialPort, *sequence_);
        ShowConnectCancel(false);
        QCoreApplication::processEvents(); // delivers the held-back input, to the filter
        qApp->removeEventFilter(this);
    }

    error = outcome.error;
    if (outcome.failure == SendOutcome::Failure::Stopped && cancelConnect_.requested &&
        !terminate_.requested) {
        progress_->Hide();
        ShowSendLine(tr("Not sent: the connection to %1 was cancelled.").arg(server));
    } else if (!error.isEmpty()) {
        progress_->Hide(); // nothing goes on
        if (!terminate_.requested) {
            ShowSendLine(tr("Not sent: %1").arg(error.section('\n', 0, 0)));
            messages_.ShowMessage(error.toStdWString());
        }
    } else if (outcome.framesWritten == SendSequence::FrameCount) {
        files_->MarkSent();
        ShowSendLine(tr("Sent to %1 at %2: %3 of %4 frames.")
                         .arg(target, QTime::currentTime().toString(QStringLiteral("HH:mm")))
                         .arg(outcome.framesWritten)
                         .arg(SendSequence::FrameCount));
    }
    if (closeRequested_) {
        closeRequested_ = false;
        if (terminate_.requested)
            QDialog::done(Rejected);
        else
            reject();
    }
}

QString CKestConfigurationToolDlg::SendTargetName() const
{
    if (!SerialPort.NetworkTarget().isEmpty())
        return SerialPort.NetworkTarget();
    const int number = configuration_.portList.Selection() + 1;
    const PortResolver& ports = SerialPort.Resolver();
    return PortWithDevice(ports.NameFor(number), ports.DeviceFor(number));
}

void CKestConfigurationToolDlg::Terminate()
{
    terminate_.requested = true;
    if (Sending()) {
        cancelConnect_.requested = true; // a connect in progress stops at once
        closeRequested_ = true;          // once the send has stopped
        busy_->MarkClosing();
        return;
    }
    // Whatever the window shows or asks goes unanswered, unsaved changes
    // included: no one is there to answer. Each box returns as cancelled.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog != this && dialog->isVisible())
            dialog->reject();
    }
    QDialog::done(Rejected);
}

void CKestConfigurationToolDlg::TerminateOn(const StopSignals& stops)
{
#ifdef Q_OS_WIN
    (void)stops; // Windows ends a session by messages, not by signals
#else
    auto* notifier = new QSocketNotifier(stops.WakeFd(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false); // once is enough; a second signal ends the program
        Terminate();
    });
#endif
}

bool CKestConfigurationToolDlg::IsOwnInput(QObject* watched, const QEvent* event) const
{
    // A shortcut is no input event of its own, but acts on one.
    if (!event->isInputEvent() && event->type() != QEvent::Shortcut)
        return false;
    // Message boxes shown during the send are other windows and take input.
    if (auto* widget = qobject_cast<QWidget*>(watched))
        return widget->window() == this;
    if (auto* window = qobject_cast<QWindow*>(watched))
        return window == windowHandle();
    return false;
}

void CKestConfigurationToolDlg::ShowConnectCancel(bool shown)
{
    if (cancelButton_ == nullptr) {
        if (!shown)
            return;
        cancelButton_ = new QPushButton(tr("Cancel"), this);
        cancelButton_->setObjectName(QStringLiteral("cancelConnect"));
        // Out of the tab order and never the default: Escape is its key.
        cancelButton_->setFocusPolicy(Qt::NoFocus);
        cancelButton_->setAutoDefault(false);
        cancelButton_->hide();
        connect(cancelButton_, &QPushButton::clicked, this,
                [this] { cancelConnect_.requested = true; });
        // The first frame written: the connect is over.
        connect(ProgressBar, &QProgressBar::valueChanged, this, [this](int value) {
            if (value > 0)
                ShowConnectCancel(false);
        });
    }
    if (shown != cancelButton_->isHidden())
        return;
    // Beside the bar, which makes room for it while it shows.
    QRect bar = ProgressBar->geometry();
    if (shown) {
        const int width = cancelButton_->sizeHint().width();
        const int gap = style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::DefaultType,
                                               Qt::Horizontal);
        cancelButton_->setGeometry(bar.right() - width + 1, bar.top(), width, bar.height());
        bar.setRight(bar.right() - width - std::max(gap, 0));
        ProgressBar->setGeometry(bar);
        cancelButton_->show();
    } else {
        cancelButton_->hide();
        bar.setRight(cancelButton_->geometry().right());
        ProgressBar->setGeometry(bar);
    }
}

bool CKestConfigurationToolDlg::IsCancelInput(QObject* watched, QEvent* event)
{
    if (cancelButton_ == nullptr || cancelButton_->isHidden())
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelConnect_.requested = true; // and taken here
        return false;
    }
    if (watched == cancelButton_)
        return true;
    // The window's own mouse events find their widget only once let through.
    const auto* point = dynamic_cast<const QSinglePointEvent*>(event);
    return point != nullptr && watched == windowHandle() &&
           childAt(point->position().toPoint()) == cancelButton_;
}

bool CKestConfigurationToolDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (Sending()) {
        // While a connect lets input through for its Cancel, no menu key
        // may act inside the send.
        if (event->type() == QEvent::Shortcut && cancelButton_ != nullptr &&
            !cancelButton_->isHidden())
            return true;
        if (IsOwnInput(watched, event) && !IsCancelInput(watched, event))
            return true;
    }
    if (watched == PortList && event->type() == QEvent::ToolTip &&
        SerialPort.NetworkTarget().isEmpty())
        PortList->setToolTip(PortInventoryText(PortInventory(SerialPort.Resolver()), PortCount));
    return QDialog::eventFilter(watched, event);
}

void CKestConfigurationToolDlg::closeEvent(QCloseEvent* event)
{
    if (Sending()) {
        closeRequested_ = true; // honoured once the send is over
        busy_->MarkClosing();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace kest
