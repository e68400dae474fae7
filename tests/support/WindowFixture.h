#pragma once

// The main window as the window tests drive it, and what they read off it.

#include "CKestConfigurationToolDlg.h"
#include "ControlIds.h"
#include "MapPortResolver.h"
#include "ShortPause.h"
#include "UiDriver.h"
#include "WorkedExample.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace kest {

inline QByteArray AllFrames()
{
    QByteArray all;
    for (const QByteArray& f : StartConfigurationFrames())
        all += f;
    return all;
}

// The bar's positions during a whole send: 0 at the start, then one step per
// frame up to the last.
inline QList<int> EveryFramePosition()
{
    QList<int> positions;
    for (int k = 0; k <= 21; ++k)
        positions << k;
    return positions;
}

// How long the window pauses between frames: cut short, unless pacing is
// what the test is about.
enum class Pacing { Short, AsTheProgram };

// The window under test, with its port numbers mapped to test devices.
struct Window {
    std::shared_ptr<MapPortResolver> ports = std::make_shared<MapPortResolver>();
    std::shared_ptr<ShortPause> pause = std::make_shared<ShortPause>();
    CKestConfigurationToolDlg dialog;

    explicit Window(Pacing pacing = Pacing::Short)
        : dialog(nullptr, ports,
                 pacing == Pacing::Short ? std::shared_ptr<Pause>(pause)
                                         : std::make_shared<EventLoopPause>())
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    QComboBox* Combo(int id) const
    {
        return dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(id));
    }
    QComboBox* Source(int row) const { return Combo(ids::SourceLists[row - 1]); }
    QComboBox* Controller(int row) const { return Combo(ids::OutputControllerLists[row - 1]); }
    QComboBox* Zone(int row) const { return Combo(ids::OutputZoneLists[row - 1]); }
    QPushButton* Button(int id) const
    {
        return dialog.findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
    }
    QProgressBar* Progress() const { return dialog.findChild<QProgressBar*>(); }

    QList<QComboBox*> AllLists() const
    {
        QList<QComboBox*> all{Combo(ids::ComPort), Combo(ids::Model),
                              Combo(ids::ControllerConfiguration)};
        for (int r = 1; r <= 12; ++r)
            all << Source(r);
        for (int r = 1; r <= 8; ++r)
            all << Controller(r) << Zone(r);
        return all;
    }

    // What a user sees of every list.
    QStringList Snapshot() const
    {
        QStringList out;
        for (QComboBox* box : AllLists())
            out << QString("%1 %2 %3 %4")
                       .arg(box->objectName(), box->currentText(), box->isEnabled() ? "on" : "off",
                            Items(box).join(','));
        return out;
    }

    // Clicks Send and waits until the send has ended.
    void Send() { ClickAt(Button(ids::Send)); }

    // Sends, and hands back each position the bar showed while it was shown.
    QList<int> SendWatchingProgress()
    {
        QList<int> seen;
        QTimer watch;
        watch.setTimerType(Qt::PreciseTimer);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const int value = Progress()->value();
            if (Progress()->isVisible() && (seen.isEmpty() || seen.last() != value))
                seen << value;
        });
        watch.start(5);
        Send();
        return seen;
    }
};

// Closes the next message box and hands back its caption and text.
struct MessageCatcher {
    QString caption, text;
    bool seen = false;
    MessageCatcher()
    {
        When([] { return ModalInFront<QMessageBox>(); },
             [this] {
                 auto* box = ModalInFront<QMessageBox>();
                 caption = box->windowTitle();
                 text = box->text();
                 seen = true;
                 QTest::keyClick(box->windowHandle(), Qt::Key_Enter);
             });
    }
};

} // namespace kest
