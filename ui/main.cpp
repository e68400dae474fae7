#include "CKestConfigurationToolApp.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with a message few users can act on.
bool HasDisplay()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int /*argc*/, char** argv)
{
    if (!HasDisplay()) {
        std::fputs("KestConfigurationTool: no graphical display found (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\nStart it from a desktop session, or through "
                   "an X server such as Xvfb.\n",
                   stderr);
        return 1;
    }
    // The command line changes nothing, not even Qt's own options.
    int qtArgc = 1;
    kest::CKestConfigurationToolApp app(qtArgc, argv);
    return app.InitInstance() ? app.exec() : 0;
}
