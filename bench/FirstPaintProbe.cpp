// Loaded into a program with LD_PRELOAD: once its first window has painted,
// writes the monotonic time and the peak resident memory to the file that
// KEST_BENCH_REPORT names, and ends the program. The same probe measures the
// tool and its floor, so neither carries any measuring code of its own. On a
// second line, Qt's word for Cancel as the program's translators give it, so
// that a run in another language shows it had its catalogues loaded.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long PeakRssKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

void Report()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* path = std::getenv("KEST_BENCH_REPORT")) {
        if (FILE* out = std::fopen(path, "w")) {
            std::fprintf(
                out, "%lld %ld\n%s\n", now.tv_sec * 1000000000LL + now.tv_nsec, PeakRssKb(),
                QCoreApplication::translate("QPlatformTheme", "Cancel").toUtf8().constData());
            std::fclose(out);
        }
    }
    std::_Exit(0);
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow() && !done_) {
            done_ = true;
            QTimer::singleShot(0, &Report); // once this paint is over
        }
        return false;
    }

private:
    bool done_ = false;
};

void Install()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
