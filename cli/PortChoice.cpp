#include "PortChoice.h"

#include "ConfigurationModel.h"
#include "PortInventory.h"

#include "QtText.h"

#include <QCoreApplication>

namespace kest::cli {
namespace {

// One device under the first port number; the system's list is asked only
// for what it knows of the adapter.
class OneDeviceResolver : public PortResolver {
public:
    explicit OneDeviceResolver(QString device) : device_(std::move(device)) {}
    [[nodiscard]] QString DeviceFor(int portNumber) const override
    {
        return portNumber == 1 ? device_ : QString();
    }
    [[nodiscard]] QMap<int, QString> Ports() const override { return {{1, device_}}; }
    // Named as the user named it: "COM1" would be another port on a bench
    // with two adapters.
    [[nodiscard]] QString NameFor(int) const override { return device_; }
    [[nodiscard]] AdapterFacts AdapterOf(const QString& device) const override
    {
        // Pseudo-terminals are in no system list; looking costs a scan of
        // every serial device.
        if (device.startsWith(QLatin1String("/dev/pts/")) || IsNetworkPort(device))
            return {};
        return system_.AdapterOf(device);
    }

private:
    QString device_;
    SystemPortResolver system_;
};

} // namespace

std::optional<PortChoice> ChoosePort(const QString& text, QString& error)
{
    const PortName name = ReadPortName(text.toStdString());
    if (name.kind == PortName::Kind::Com) {
        if (name.comNumber < 1 || name.comNumber > PortCount) {
            error = //: %1 is what was typed, %2 the ports, "COM1 … COM12".
                QCoreApplication::translate("kest-config", "%1 is not one of the tool's ports, %2")
                    .arg(Echoed(text), ComPortRange());
            return std::nullopt;
        }
        return PortChoice{std::make_shared<SystemPortResolver>(), name.comNumber, {}};
    }
    if (name.kind == PortName::Kind::Network) {
        std::optional<NetworkAddress> address = ParseNetworkAddress(text, error);
        if (!address)
            return std::nullopt;
        PortChoice choice{std::make_shared<OneDeviceResolver>(address->Url()), 1, {}};
        choice.network = std::move(address);
        return choice;
    }
    if (text.isEmpty()) {
        error = QCoreApplication::translate("kest-config", "no port given");
        return std::nullopt;
    }
    // A usb: name is the inventory's; for one send it is a path like any other.
    return PortChoice{std::make_shared<OneDeviceResolver>(text), 1, {}};
}

QString PortOptionHelp()
{
    //: %1 is "COM1 … COM12", %2 and %3 the two forms of a serial server's port.
    return QCoreApplication::translate("kest-config",
                                       "%1 as the window numbers them, a device path, or a serial "
                                       "server's port: %2 or %3.")
        .arg(ComPortRange(), QLatin1String(Rfc2217PortForm), QLatin1String(SocketPortForm));
}

QString AdapterReportText(const QString& device, const AdapterFacts& adapter)
{
    if (IsNetworkPort(device))
        return //: %1 is the serial server's host and port.
            QCoreApplication::translate("kest-config", "serial server %1")
                .arg(device.mid(device.indexOf(QLatin1String("://")) + 3));
    const QString text = AdapterText(adapter);
    return text.isEmpty() ? QCoreApplication::translate("kest-config", "none reported") : text;
}

} // namespace kest::cli
