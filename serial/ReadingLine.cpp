#include "ReadingLine.h"

#ifndef Q_OS_WIN
#include <QSerialPort>
#endif

namespace kest {

#ifndef Q_OS_WIN
namespace {

PortFault FaultOf(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return PortFault::NotFound;
    case QSerialPort::PermissionError:
        return PortFault::Permission;
    case QSerialPort::OpenError:
        return PortFault::AlreadyOpen;
    case QSerialPort::ResourceError:
        return PortFault::Resource;
    case QSerialPort::UnsupportedOperationError:
        return PortFault::Unsupported;
    default:
        return PortFault::Other;
    }
}

class QtReadingLine : public ReadingLine {
public:
    void Open(const QString& device) override
    {
        port_.setPortName(device);
        port_.setBaudRate(QSerialPort::Baud19200);
        port_.setDataBits(QSerialPort::Data8);
        port_.setParity(QSerialPort::NoParity);
        port_.setStopBits(QSerialPort::OneStop);
        port_.setFlowControl(QSerialPort::NoFlowControl);
        if (!port_.open(QIODevice::ReadOnly))
            Fail();
    }

    QByteArray Read(std::chrono::milliseconds wait) override
    {
        if (port_.bytesAvailable() == 0 && !port_.waitForReadyRead(int(wait.count()))) {
            if (port_.error() == QSerialPort::TimeoutError)
                port_.clearError();
            else if (port_.error() != QSerialPort::NoError)
                Fail();
        }
        return port_.readAll();
    }

private:
    [[noreturn]] void Fail()
    {
        const PortFault fault = FaultOf(port_.error());
        const QString cause = port_.errorString();
        port_.clearError();
        throw LineFailure(fault, cause);
    }

    QSerialPort port_;
};

} // namespace

std::unique_ptr<ReadingLine> MakeSystemReadingLine()
{
    return std::make_unique<QtReadingLine>();
}

#else

std::unique_ptr<ReadingLine> MakeSystemReadingLine()
{
    return nullptr;
}

#endif

} // namespace kest
