#include "FleetPlan.h"

#include <QCoreApplication>

#include "FleetInventory.h"
#include "NetworkLine.h"
#include "Outcomes.h"
#include "QtText.h"
#include "SentFrames.h"
#include "SiteReading.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <map>

namespace kest::fleet {
namespace {

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// The adapter of a usb: name among those plugged in now; where there is no
// one such adapter, the target is not sent and says why.
void ResolveUsb(Target& t, const QString& serial, const QList<ListedPort>& listed)
{
    QStringList matches;
    for (const ListedPort& listedPort : listed) {
        if (listedPort.adapter && listedPort.facts.serialNumber == serial) {
            matches << listedPort.location;
            t.adapter = listedPort.facts;
        }
    }
    if (matches.size() == 1) {
        t.resolved = t.portArgument = matches.first();
    } else if (matches.size() > 1) {
        // Some adapters share one number; sending to either could be wrong.
        t.adapter = {};
        t.notSent = {QStringLiteral("port-not-usable"),
                     //: %n adapters, never fewer than two; %1 the serial number, %2 their paths.
                     QCoreApplication::translate("kest-config",
                                                 "%n adapter(s) (has|have) the USB serial number "
                                                 "%1 (%2): name the Kest's one by its path.",
                                                 nullptr, int(matches.size()))
                         .arg(serial, matches.join(QStringLiteral(", ")))};
    } else {
        t.notSent = {QString::fromLatin1(NameOf(PortFault::NotFound)),
                     QCoreApplication::translate(
                         "kest-config", "No USB adapter with the serial number %1 is plugged in.")
                         .arg(serial)};
    }
}

// Finds the device behind a row's port as far as can be known without
// opening it. Returns what is wrong with a port no send could take, empty
// otherwise.
QString Resolve(Target& t, const QList<ListedPort>& listed)
{
    const QString port = ToQString(t.row.port);
    t.portArgument = port;
    const PortName name = ReadPortName(t.row.port);
    t.kind = name.kind;
    switch (name.kind) {
    case PortName::Kind::Network: {
        QString error;
        const std::optional<NetworkAddress> address = ParseNetworkAddress(port, error);
        if (!address)
            return error;
        t.resolved = t.portArgument = address->Url();
        t.server = t.resolved.mid(t.resolved.indexOf(QLatin1String("://")) + 3);
        return {};
    }
    case PortName::Kind::Usb:
        ResolveUsb(t, ToQString(name.usbSerial), listed);
        return {};
    case PortName::Kind::Com:
        t.resolved = SystemPortResolver().DeviceFor(name.comNumber);
        break;
    case PortName::Kind::Path: {
        const QFileInfo info(port);
        t.resolved = info.exists() ? info.canonicalFilePath() : QString();
        break;
    }
    }
    if (!t.resolved.isEmpty()) {
        for (const ListedPort& listedPort : listed) {
            if (QFileInfo(listedPort.location).canonicalFilePath() == t.resolved)
                t.adapter = listedPort.facts;
        }
    }
    return {};
}

QString FileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return Hex(hash.result());
}

// The frames once, here, before any send starts: the builders' buffers are
// shared, and every send runs in a process of its own anyway.
bool DescribeSite(Target& t, QString& error, QStringList& said)
{
    t.sitePath = PathQ(t.row.sitePath);
    const SiteReading reading = ReadSiteNoted(t.sitePath);
    said << reading.warnings;
    if (!reading.site) {
        said << reading.error;
        error = reading.error;
        return false;
    }
    const std::vector<FrameBytes> frames = SentFrames(ModelOf(*reading.site));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const FrameBytes& frame : frames)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
    t.framesSha256 = Hex(hash.result());
    t.fingerprint = ToQString(FramesFingerprint(frames));
    t.siteSha256 = FileSha256(t.sitePath);
    return true;
}

// The rows to send to: every one, or those whose port `only` names.
// Nothing where `only` and the inventory disagree or nothing is left.
void Select(const InventoryReading& inventory, const std::optional<QSet<QString>>& only,
            const QString& onlyFrom, const QString& inventoryFile, FleetPlanning& plan)
{
    QSet<QString> listedPorts;
    for (const InventoryRow& row : inventory.rows) {
        listedPorts.insert(ToQString(row.port));
        if (only && !only->contains(ToQString(row.port)))
            continue;
        Target t;
        t.row = row;
        plan.targets.push_back(std::move(t));
    }
    if (!only)
        return;
    for (const QString& port : *only) {
        if (!listedPorts.contains(port)) {
            plan.mismatch =
                QCoreApplication::translate("kest-config", "the report's target at %1 is not in %2")
                    .arg(port, inventoryFile);
            plan.targets.clear();
            return;
        }
    }
    if (plan.targets.empty())
        plan.nothingLeft =
            QCoreApplication::translate("kest-config",
                                        "Every target of %1 succeeded; nothing to send again.")
                .arg(onlyFrom);
}

// An inventory's column, 1-based, for the notes; 0 where it has none.
int ColumnOf(const InventoryReading& inventory, const char* name)
{
    for (std::size_t i = 0; i < inventory.columns.size(); ++i) {
        if (QString::fromStdString(inventory.columns[i])
                .compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

// Every port and file is known before the first send, and two names of one
// device refuse the inventory as one name twice does. The site files are
// described only where the inventory holds no fault, so that none is read
// again to no use.
void Refusals(std::vector<Target>& targets, int portColumn, int siteColumn,
              std::vector<InventoryNote>& notes, QStringList& said)
{
    const bool describe = notes.empty();
    const QList<ListedPort> listed = SystemPortLister()();
    std::map<QString, std::pair<int, std::string>> devices; // line and port key of each
    std::map<std::filesystem::path, const Target*> described;
    for (Target& t : targets) {
        if (const QString error = Resolve(t, listed); !error.isEmpty()) {
            notes.push_back({t.row.line, portColumn, error.toStdString()});
            continue;
        }
        if (describe) {
            // A site file that many Kests share is read once.
            QString siteError;
            if (const auto known = described.find(t.row.sitePath); known != described.end()) {
                t.sitePath = known->second->sitePath;
                t.siteSha256 = known->second->siteSha256;
                t.fingerprint = known->second->fingerprint;
                t.framesSha256 = known->second->framesSha256;
            } else if (DescribeSite(t, siteError, said)) {
                described.emplace(t.row.sitePath, &t);
            } else {
                notes.push_back({t.row.line, siteColumn, siteError.toStdString()});
            }
        }
        if (t.resolved.isEmpty())
            continue;
        const auto [earlier, first] =
            devices.emplace(t.resolved, std::pair(t.row.line, PortKey(t.row.port)));
        // One name twice is the inventory's fault, noted already.
        if (!first && earlier->second.second != PortKey(t.row.port))
            notes.push_back({t.row.line, portColumn,
                             //: %1 is the row's port, %2 its device, %3 the earlier line.
                             QCoreApplication::translate("kest-config",
                                                         "%1 is %2, the port of line %3 too; each "
                                                         "Kest needs a port of its own.")
                                 .arg(ToQString(t.row.port), t.resolved)
                                 .arg(earlier->second.first)
                                 .toStdString()});
    }
}

} // namespace

FleetPlanning PlanFleet(const QString& inventoryFile, const PortChoice& only,
                        const QString& onlyFrom)
{
    InventoryReading inventory = ReadInventoryOnce(inventoryFile);
    FleetPlanning plan;
    plan.faults = std::move(inventory.errors);
    if (plan.faults.empty()) {
        std::optional<QSet<QString>> ports;
        if (only) {
            ports = only(plan.mismatch);
            if (!ports)
                return plan;
        }
        Select(inventory, ports, onlyFrom, inventoryFile, plan);
        if (!plan.mismatch.isEmpty() || !plan.nothingLeft.isEmpty())
            return plan;
    } else {
        // Refused anyway: every row's port is checked, to name every fault.
        for (const InventoryRow& row : inventory.rows) {
            Target t;
            t.row = row;
            plan.targets.push_back(std::move(t));
        }
    }
    Refusals(plan.targets, ColumnOf(inventory, "port"), ColumnOf(inventory, "site"), plan.faults,
             plan.said);
    if (!plan.faults.empty())
        plan.targets.clear();
    return plan;
}

} // namespace kest::fleet
