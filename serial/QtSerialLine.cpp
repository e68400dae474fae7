#include "SerialLine.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

namespace kest {
namespace {

PortFault FaultOf(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
        return PortFault::None;
    case QSerialPort::DeviceNotFoundError:
        return PortFault::NotFound;
    case QSerialPort::PermissionError:
        return PortFault::Permission;
    case QSerialPort::OpenError:
        return PortFault::AlreadyOpen;
    case QSerialPort::WriteError:
        return PortFault::Write;
    case QSerialPort::ResourceError:
        return PortFault::Resource;
    case QSerialPort::UnsupportedOperationError:
        return PortFault::Unsupported;
    case QSerialPort::TimeoutError:
        return PortFault::Timeout;
    default:
        return PortFault::Other;
    }
}

class QtSerialLine : public SerialLine {
public:
    void Open(const QString& device) override
    {
        port_.setPortName(device);
        port_.setBaudRate(QSerialPort::Baud19200);
        port_.setDataBits(QSerialPort::Data8);
        port_.setParity(QSerialPort::NoParity);
        port_.setStopBits(QSerialPort::OneStop);
        port_.setFlowControl(QSerialPort::NoFlowControl);
        port_.clearError();
        // Read and write, as serial controls open their ports: some drivers
        // need read access for the line settings. Nothing is ever read.
        if (!port_.open(QIODevice::ReadWrite))
            Fail();
    }

    [[nodiscard]] bool IsOpen() const override { return port_.isOpen(); }

    void Write(const std::vector<std::uint8_t>& bytes, std::chrono::milliseconds timeout) override
    {
        port_.clearError();
        const auto size = static_cast<qint64>(bytes.size());
        if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
            Fail();
        // Hands the bytes to the system now if it can take them, before the
        // event loop runs anything else (a pending repaint would delay the
        // frame). A zero wait never blocks; "not yet" leaves the rest to the
        // loop below.
        if (!port_.waitForBytesWritten(0) && port_.error() == QSerialPort::TimeoutError)
            port_.clearError();

        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&port_, &QSerialPort::bytesWritten, &loop, [this, &loop] {
            if (port_.bytesToWrite() == 0)
                loop.quit();
        });
        QObject::connect(&port_, &QSerialPort::errorOccurred, &loop,
                         [&loop](QSerialPort::SerialPortError error) {
                             if (error != QSerialPort::NoError)
                                 loop.quit();
                         });
        const QDeadlineTimer deadline(timeout);
        while (port_.bytesToWrite() > 0 && port_.error() == QSerialPort::NoError &&
               !deadline.hasExpired()) {
            timer.start(std::chrono::milliseconds(deadline.remainingTime()));
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (port_.error() != QSerialPort::NoError)
            Fail();
        if (port_.bytesToWrite() > 0)
            throw StalledWrite(port_.bytesToWrite(), size, timeout);
    }

    void Close() override
    {
        port_.clearError();
        port_.close();
        if (port_.error() != QSerialPort::NoError)
            Fail();
    }

private:
    [[noreturn]] void Fail()
    {
        const PortFault fault = FaultOf(port_.error());
        const QString cause = port_.errorString();
        port_.clearError();
        throw LineFailure(fault == PortFault::None ? PortFault::Other : fault, cause);
    }

    QSerialPort port_;
};

} // namespace

std::unique_ptr<SerialLine> MakeSystemSerialLine()
{
    return std::make_unique<QtSerialLine>();
}

} // namespace kest
