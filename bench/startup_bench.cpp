// Starts the tool and its floor program in turn, each to its first paint
// (offscreen), and compares the medians of the time from start to first
// paint and of the peak resident memory: in English (the C locale), and in
// German (LANG=de_DE.UTF-8), where the tool loads its catalogue and Qt's and
// the floor none. The last two lines are the results:
//   start: first-paint/floor R rss/floor R
//   start-de: first-paint/floor R rss/floor R

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Start {
    double ms;
    long rssKb;
    std::string cancel; // Qt's word for Cancel in the program
};

// The language as a user's session sets it: LANG alone.
bool Run(const std::string& program, const std::string& probe, const std::string& report,
         const std::string& lang, Start& out)
{
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "LD_PRELOAD=" + probe,
                                 "KEST_BENCH_REPORT=" + report, "LANG=" + lang};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool ours = false;
        for (const char* name :
             {"QT_QPA_PLATFORM=", "LD_PRELOAD=", "LANG=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="})
            ours = ours || v.rfind(name, 0) == 0;
        if (!ours)
            env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    std::remove(report.c_str());
    timespec t0{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(report);
    long long paintNs = 0;
    if (!(in >> paintNs >> out.rssKb >> std::ws) || !std::getline(in, out.cancel))
        return false;
    out.ms = double(paintNs - (t0.tv_sec * 1000000000LL + t0.tv_nsec)) / 1e6;
    return true;
}

template <typename T> T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One language's starts, the tool's and the floor's in each round.
struct Series {
    std::vector<double> toolMs, floorMs;
    std::vector<long> toolRss, floorRss;
    std::vector<std::string> toolCancel;
};

bool Round(const char* const* argv, const std::string& report, const std::string& lang,
           Series& series)
{
    Start tool{}, floor{};
    if (!Run(argv[1], argv[3], report, lang, tool) || !Run(argv[2], argv[3], report, lang, floor)) {
        std::fprintf(stderr, "a program did not reach its first paint under LANG=%s\n",
                     lang.c_str());
        return false;
    }
    series.toolMs.push_back(tool.ms);
    series.floorMs.push_back(floor.ms);
    series.toolRss.push_back(tool.rssKb);
    series.floorRss.push_back(floor.rssKb);
    series.toolCancel.push_back(tool.cancel);
    return true;
}

void Print(const Series& s, const char* in, const char* name, int runs)
{
    const double tMs = Median(s.toolMs), fMs = Median(s.floorMs);
    const long tRss = Median(s.toolRss), fRss = Median(s.floorRss);
    std::printf("first paint%s: tool %.1f ms, floor %.1f ms (medians of %d)\n", in, tMs, fMs, runs);
    std::printf("peak RSS%s: tool %.1f MB, floor %.1f MB\n", in, tRss / 1024.0, fRss / 1024.0);
    std::printf("%s: first-paint/floor %.3f rss/floor %.3f\n", name, tMs / fMs,
                double(tRss) / double(fRss));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TOOL FLOOR PROBE.so [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 11;
    const std::string report = "/tmp/kest-bench-" + std::to_string(getpid());
    Series english, german;
    for (int i = 0; i < runs; ++i) { // interleaved, so all see the same machine
        if (!Round(argv, report, "C.UTF-8", english) || !Round(argv, report, "de_DE.UTF-8", german))
            return 1;
    }
    std::remove(report.c_str());
    // A German start that loaded no catalogue would measure nothing of them.
    for (const std::string& word : english.toolCancel) {
        if (word != "Cancel") {
            std::fprintf(stderr, "the tool in English said \"%s\" for Cancel\n", word.c_str());
            return 1;
        }
    }
    for (const std::string& word : german.toolCancel) {
        if (word != "Abbrechen") {
            std::fprintf(stderr,
                         "the tool under LANG=de_DE.UTF-8 said \"%s\" for Cancel: its "
                         "translations were not loaded (is the locale there?)\n",
                         word.c_str());
            return 1;
        }
    }
    Print(english, "", "start", runs);
    Print(german, " in German", "start-de", runs);
    return 0;
}
