#pragma once

// A fake device: the master side of a pseudo-terminal, read by a thread that
// stamps every arrival with the time and the line settings in force.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <termios.h>

class PtyPeer {
public:
    struct Arrival {
        std::chrono::steady_clock::time_point time;
        int offset; // of the first byte of this chunk in Received()
        int size;
        termios line;
    };

    // hangUpAfter: close the device once that many bytes have arrived (0: never).
    explicit PtyPeer(int hangUpAfter = 0);
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    [[nodiscard]] QString Path() const { return path_; }
    [[nodiscard]] int HolderFd() const { return holder_; }
    [[nodiscard]] QByteArray Received() const;
    [[nodiscard]] std::vector<Arrival> Arrivals() const;
    // Waits (polling, with a timeout) until `bytes` have arrived.
    bool WaitFor(int bytes, std::chrono::milliseconds timeout) const;
    // Waits (polling, with a timeout) until the peer has hung up by itself,
    // as one made with `hangUpAfter` does.
    bool WaitForHangUp(std::chrono::milliseconds timeout) const;
    // Whether this process has the device open besides the peer's own hold.
    [[nodiscard]] bool HeldOpenByThisProcess() const;
    // The device goes from the system at once, as unplugged. Its number stays
    // taken by the peer's own hold until the peer ends, so another program's
    // new pseudo-terminal cannot appear under its name and get the rest of a
    // send that goes on.
    void HangUp();
    // Hangs up and waits, at most `guard`, until the system has taken the
    // device's node away, which it does in the background after the last
    // close. False if it was still there.
    bool Unplug(std::chrono::milliseconds guard = std::chrono::seconds(60));
    // Stops draining the device and fills its buffer, so that it takes no
    // more data, like a device stalled by flow control. Call it once the port
    // is open: opening may flush what is buffered.
    void StopTakingData();
    // Room for what is to come, so that measuring the process's memory does
    // not measure the peer.
    void Reserve(int bytes, int arrivals);

private:
    void Read();

    int master_ = -1;
    // The master's number after a hang-up, kept on /dev/null until the peer
    // ends: the reader may still poll it, and a file the test opens meanwhile
    // must not get that number and have its bytes read away.
    int parked_ = -1;
    int holder_ = -1; // a slave kept open, so reads never see EIO between opens
    QString path_;
    int hangUpAfter_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    QByteArray received_;
    std::vector<Arrival> arrivals_;
    std::thread reader_;
};
