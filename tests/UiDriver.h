#pragma once

// Drives the real widgets as a user does: clicks, keys and picks in the
// opened list of a combo box.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs `action` once `ready` holds, polling from the event loop; for the
// windows that open modally and block the test until something closes them.
inline void When(std::function<bool()> ready, std::function<void()> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, action] {
        if (!ready())
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

// Opens the list with a click and clicks the entry, as a user picks.
inline bool PickWithMouse(QComboBox* box, int index)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000))
        return false;
    // The list ignores a release that comes right after it opened (that is
    // the press-drag-release way of picking), as a user's hand would.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseMove(view->viewport(), item.center());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, item.center(), 30);
    return QTest::qWaitFor([view] { return !view->isVisible(); }, 2000);
}

inline QStringList Items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}
