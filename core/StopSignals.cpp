#include "StopSignals.h"

#include <csignal>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kest {
namespace {

volatile std::sig_atomic_t received = 0;

#ifdef _WIN32
constexpr int Stops[] = {SIGINT, SIGTERM};
constexpr const char* StopNames[] = {"SIGINT", "SIGTERM"};
using Previous = void (*)(int);
Previous previous[std::size(Stops)];
#else
constexpr int Stops[] = {SIGINT, SIGTERM, SIGHUP};
constexpr const char* StopNames[] = {"SIGINT", "SIGTERM", "SIGHUP"};
struct sigaction previous[std::size(Stops)];
int wake[2] = {-1, -1};
#endif
static_assert(std::size(StopNames) == std::size(Stops));

extern "C" void OnStopSignal(int signal)
{
    if (received != 0) {
        // The second: no more waiting for a safe point.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received = signal;
#ifndef _WIN32
    if (wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(wake[1], &byte, 1);
    }
#else
    // Windows puts the default back before it calls a handler.
    std::signal(signal, OnStopSignal);
#endif
}

} // namespace

StopSignals::StopSignals()
{
    received = 0;
#ifdef _WIN32
    for (std::size_t i = 0; i < std::size(Stops); ++i)
        previous[i] = std::signal(Stops[i], OnStopSignal);
    // A message queue for this thread from now on: a request to close posted
    // to a thread without one is lost.
    MSG message;
    ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
#else
    if (::pipe(wake) == 0) {
        for (const int fd : wake) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
    }
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // the safe point comes by itself; reads and waits go on
    for (std::size_t i = 0; i < std::size(Stops); ++i)
        ::sigaction(Stops[i], &action, &previous[i]);
#endif
}

StopSignals::~StopSignals()
{
#ifdef _WIN32
    for (std::size_t i = 0; i < std::size(Stops); ++i)
        std::signal(Stops[i], previous[i]);
#else
    for (std::size_t i = 0; i < std::size(Stops); ++i)
        ::sigaction(Stops[i], &previous[i], nullptr);
    for (int& fd : wake) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
#endif
}

bool StopSignals::Requested() const
{
#ifdef _WIN32
    // Windows asks a program without windows to end by a WM_CLOSE posted to
    // its thread, as QProcess::terminate() does when the window cancels a
    // building's sends: a request to stop, as SIGTERM is.
    MSG message;
    if (received == 0 &&
        ::PeekMessageW(&message, reinterpret_cast<HWND>(-1), WM_CLOSE, WM_CLOSE, PM_REMOVE))
        received = SIGTERM;
#endif
    return received != 0;
}

const char* StopSignals::Name() const
{
    // The handler is installed for Stops alone, so a signal that came is one
    // of these; the name is a stored word (the send's report keeps it).
    for (std::size_t i = 0; i < std::size(Stops); ++i) {
        if (Stops[i] == received)
            return StopNames[i];
    }
    return "";
}

int StopSignals::Number() const
{
    return int(received);
}

int StopSignals::WakeFd() const
{
#ifdef _WIN32
    return -1;
#else
    return wake[0];
#endif
}

} // namespace kest
