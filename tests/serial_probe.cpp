// Opens a device as port 1, in a process of its own so that tests can run it
// as another user or hold the port while the test process tries it.
//   serial_probe DEVICE        open, print "opened" or the error, close
//   serial_probe DEVICE hold   open, print "opened", keep it open until stdin ends

#include "CMscomm1.h"
#include "MapPortResolver.h"
#include "SerialPortError.h"

#include <QCoreApplication>

#include <iostream>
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
        std::cout << "opened" << std::endl;
        if (argc > 2) {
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
