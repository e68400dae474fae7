/*
 * Finds out, without starting Qt's GUI, whether a display can be reached, and says why when none
 * can. On Linux and FreeBSD it lists the platforms to try, then checks each in turn: first that
 * its display server accepts a connection, where it needs one, then that a matching plugin file
 * exists. The first platform to pass both ends the search with an empty string, which means no
 * problem; otherwise the reasons come back joined in the order tried. Everything is read from the
 * environment and the plugin directories on each call, and no connection is kept open.
 */
#include "DisplayCheck.h"

#include "Text.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QStringList>

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace kest {

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
namespace {

QByteArray Env(const char* name)
{
    return qgetenv(name);
}

// Gathers bare file names, the custom directory's first. A directory that doesn't exist adds
// nothing, and a name found in both does no harm, as the list is only searched for a match.
QStringList InstalledPlatforms()
{
    QStringList dirs;
    const QByteArray custom = Env("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!custom.isEmpty())
        dirs << QString::fromLocal8Bit(custom);
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QStringList files;
    for (const QString& dir : dirs)
        files << QDir(dir).entryList({QStringLiteral("libq*.so")}, QDir::Files);
    return files;
}

bool IsInstalled(const QString& platform, const QStringList& plugins)
{
    // "xcb" is libqxcb.so, "wayland" libqwayland-generic.so.
    const QString stem = QStringLiteral("libq") + platform;
    for (const QString& file : plugins) {
        // The dash keeps a match to whole names: "wayland" accepts libqwayland-egl.so, but "way"
        // does not.
        if (file == stem + QStringLiteral(".so") || file.startsWith(stem + '-'))
            return true;
    }
    return false;
}

std::string XServerProblem()
{
    const QByteArray display = Env("DISPLAY");
    if (display.isEmpty())
        return Tr("DisplayCheck", "X server: DISPLAY is not set").Str();
    // xcb_connect returns a connection object even when it fails, so the error is read from it,
    // and it has to be released either way.
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return failed ? Tr("DisplayCheck", "X server: none answers at DISPLAY=%1")
                        .Arg(display.toStdString())
                        .Str()
                  : std::string();
}

std::string WaylandProblem()
{
    QByteArray name = Env("WAYLAND_DISPLAY");
    // The name Wayland clients fall back to themselves.
    if (name.isEmpty())
        name = "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return Tr("DisplayCheck", "Wayland: XDG_RUNTIME_DIR is not set").Str();
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // With a sun_path of 108 bytes, as on Linux, 107 is the longest path accepted. The last byte
    // stays zero from the initialisation above and ends the string, as the copy brings no
    // terminator.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return Tr("DisplayCheck", "Wayland: the socket path %1 is too long")
            .Arg(path.toStdString())
            .Str();
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered =
        fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return answered ? std::string()
                    : Tr("DisplayCheck", "Wayland: no compositor answers at WAYLAND_DISPLAY=%1")
                          .Arg(name.toStdString())
                          .Str();
}

std::string PlatformProblem(const QString& platform, const QStringList& plugins)
{
    std::string server; // offscreen, vnc, eglfs and the like need none
    if (platform == QLatin1String("xcb"))
        server = XServerProblem();
    else if (platform.startsWith(QLatin1String("wayland")))
        server = WaylandProblem();
    // A server that can't be reached hides a missing plugin, so each platform gives one reason at
    // most.
    if (!server.empty())
        return server;
    if (!IsInstalled(platform, plugins))
        return Tr("DisplayCheck", "no Qt platform plugin \"%1\" is installed")
            .Arg(platform.toStdString())
            .Str();
    return {};
}

} // namespace

std::string DisplayProblem()
{
    // The platforms Qt tries, in its order: the ones QT_QPA_PLATFORM names,
    // else Wayland in a Wayland session, then X.
    QStringList platforms;
    const QByteArray chosen = Env("QT_QPA_PLATFORM");
    if (!chosen.isEmpty()) {
        // "wayland;xcb" gives two platforms to try, in that order.
        for (const QString& entry : QString::fromLocal8Bit(chosen).split(';', Qt::SkipEmptyParts))
            platforms << entry.section(':', 0, 0); // options follow a colon
    } else {
        if (!Env("WAYLAND_DISPLAY").isEmpty() || Env("XDG_SESSION_TYPE") == "wayland")
            platforms << QStringLiteral("wayland");
        platforms << QStringLiteral("xcb");
    }
    const QStringList plugins = InstalledPlatforms();
    std::string tried;
    for (const QString& platform : platforms) {
        const std::string problem = PlatformProblem(platform, plugins);
        // Reasons gathered from earlier platforms are dropped here, since one that works is
        // enough.
        if (problem.empty())
            return {};
        tried =
            tried.empty() ? problem : Tr("DisplayCheck", "%1; %2").Arg(tried).Arg(problem).Str();
    }
    return tried;
}

#else

std::string DisplayProblem()
{
    return {}; // Windows and macOS always have their own display
}

#endif

} // namespace kest
