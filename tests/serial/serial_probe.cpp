// Opens a device as port 1, in a process of its own so that tests can run it
// as another user or hold the port while the test process tries it.
//   serial_probe DEVICE        open, print "opened" or the error, close
//   serial_probe DEVICE hold   open, print "opened", keep it open until stdin ends
//   serial_probe DEVICE write  open, write one frame's worth, close, print "sent"
//   serial_probe DEVICE terminal  open, say whether the process has a
//                                 controlling terminal now, close

#include "CMscomm1.h"
#include "MapPortResolver.h"
#include "SerialPortError.h"

#include <QCoreApplication>

#include <iostream>

#include <fcntl.h>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto resolver = std::make_shared<MapPortResolver>();
    resolver->devices[1] = QString::fromLocal8Bit(argv[1]);
    kest::CMscomm1 port(resolver);
    try {
        port.SetPortOpen(true);
        const std::string mode = argc > 2 ? argv[2] : "";
        if (mode == "write") {
            port.SetOutput(std::vector<std::uint8_t>(23, 0x55));
            port.SetPortOpen(false);
            std::cout << "sent" << std::endl;
            return 0;
        }
        if (mode == "terminal") {
            const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY);
            std::cout << (tty >= 0 ? "controlling terminal" : "no controlling terminal")
                      << std::endl;
            port.SetPortOpen(false);
            return 0;
        }
        std::cout << "opened" << std::endl;
        if (mode == "hold") {
            std::string line;
            while (std::getline(std::cin, line)) {
            }
        }
        port.SetPortOpen(false);
        return 0;
    } catch (const kest::SerialPortError& e) {
        std::cout << e.text().toStdString() << std::endl;
        return 1;
    }
}
