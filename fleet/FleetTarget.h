#pragma once

#include "Inventory.h"
#include "PortName.h"
#include "PortResolver.h"

#include <QByteArray>
#include <QDateTime>
#include <QProcess>
#include <QString>

#include <memory>
#include <utility>

namespace kest::fleet {

// One Kest of a fleet: what its row names, what was found before the run,
// and what its send did.
struct Target {
    InventoryRow row;
    PortName::Kind kind = PortName::Kind::Path;
    QString portArgument; // what the send is given
    QString resolved;     // the device or address behind the port, empty if none
    AdapterFacts adapter;
    QString server; // host:port of a network port
    QString sitePath;
    QString siteSha256;
    QString fingerprint;
    QString framesSha256;
    std::pair<QString, QString> notSent; // result and message known before any send

    // What happened.
    QString result;
    QString message;
    QDateTime started;
    QDateTime ended;
    int framesWritten = 0;
    qint64 bytes = 0;
    int progress = 0;
    bool running = false;
    bool timedOut = false;
    std::unique_ptr<QProcess> process;
    QByteArray errText;
};

// "Lounge (usb:A10K3X)", or the port alone for a row without a label.
QString TargetName(const Target& t);

} // namespace kest::fleet
