/*
 * Each fake keeps a reference to one RecordingLog and appends to its events as it is called, so
 * calls on different fakes end up in one sequence. The log must therefore outlive the fakes.
 * Failures are planted through the port's public fields before the code under test runs. Opening
 * queries, progress positions set directly, and showing or hiding the bar leave no event.
 */
#pragma once

// Fakes of the port, progress bar, pause and message box that write one shared
// log, so a test can check what happened and in which order.

#include "MessagePresenter.h"
#include "Pause.h"
#include "ProgressCounter.h"
#include "ProgressIndicator.h"
#include "SerialPortComponent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

struct RecordingLog {
    QStringList events;
    // Holds only the writes that succeeded; a failed one shows up in events alone.
    QList<QByteArray> writes;
    long long clockMs = 0;
};

// Counters go up before they are compared, so failWriteAt = 2 passes the first write, throws on
// the second and passes the third. A value of 0 never matches, as the first request is already
// number 1.
class RecordingPort : public kest::SerialPortComponent {
public:
    explicit RecordingPort(RecordingLog& log) : log_(log) {}

    bool opens = true; // whether an open request succeeds
    // Throw on this request (1-based) of each operation; 0 = never.
    int failOpenAt = 0;
    int failIsOpenAt = 0;
    int failWriteAt = 0;
    int failCloseAt = 0;
    int openRequests = 0;
    // Mutable because GetPortOpen() is const and still has to count its calls.
    mutable int isOpenRequests = 0;
    int writeRequests = 0;
    int closeRequests = 0;
    bool isOpen = false;
    // What the failed write says of its bytes and of the write before.
    bool failedWriteMayHaveArrived = false;
    bool failedWriteEarlierInDoubt = false;

    void SetCommPort(std::int16_t n) override { log_.events << QString("port %1").arg(n); }
    void SetPortOpen(bool open) override
    {
        if (open) {
            ++openRequests;
            log_.events << "open";
            if (openRequests == failOpenAt)
                throw std::runtime_error("open failed");
            // With opens false the request returns normally and the port stays closed, unlike
            // failOpenAt, which throws.
            isOpen = opens;
        } else {
            ++closeRequests;
            log_.events << "close";
            if (closeRequests == failCloseAt)
                throw std::runtime_error("close failed"); // and still open
            isOpen = false;
        }
    }
    bool GetPortOpen() const override
    {
        if (++isOpenRequests == failIsOpenAt)
            throw std::runtime_error("is-open failed");
        return isOpen;
    }
    void SetOutput(const std::vector<std::uint8_t>& bytes) override
    {
        ++writeRequests;
        log_.events << "write";
        if (writeRequests == failWriteAt)
            throw std::runtime_error("write failed");
        log_.writes << QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    }
    bool OutputMayHaveArrived() const override { return failedWriteMayHaveArrived; }
    bool EarlierOutputInDoubt() const override { return failedWriteEarlierInDoubt; }

private:
    RecordingLog& log_;
};

class RecordingProgress : public kest::ProgressIndicator {
public:
    explicit RecordingProgress(RecordingLog& log) : log_(log)
    {
        counter.SetRange(0, 21);
        counter.SetStep(1);
    }
    kest::ProgressCounter counter;
    bool visible = false;
    int steps = 0;

    void SetPosition(int p) override { counter.SetPosition(p); }
    void Step() override
    {
        counter.Step();
        ++steps;
        // Logs the position after the step, as the counter reports it, while steps counts the
        // calls themselves.
        log_.events << QString("step %1").arg(counter.Position());
    }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }

private:
    RecordingLog& log_;
};

// Returns at once and only moves clockMs on: waits of 50 and 30 ms leave it at 80, with "wait 50"
// and "wait 30" in the events.
class FakeClockPause : public kest::Pause {
public:
    explicit FakeClockPause(RecordingLog& log) : log_(log) {}
    int waits = 0;
    void Wait(std::chrono::milliseconds d) override
    {
        ++waits;
        log_.clockMs += d.count();
        log_.events << QString("wait %1").arg(d.count());
    }

private:
    RecordingLog& log_;
};

class RecordingMessages : public kest::MessagePresenter {
public:
    explicit RecordingMessages(RecordingLog& log) : log_(log) {}
    QStringList shown;
    void ShowMessage(const std::wstring& text) override
    {
        shown << QString::fromStdWString(text);
        // Only the marker goes into the shared log, to give the message its place in the order;
        // the text is in shown.
        log_.events << "message";
    }

private:
    RecordingLog& log_;
};
