// Starts the tool and its floor program in turn, each to its first paint
// (offscreen), and compares the medians of the time from start to first
// paint and of the peak resident memory. The last line is the result:
//   start: first-paint/floor R rss/floor R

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
};

bool Run(const std::string& program, const std::string& probe, const std::string& report,
         Start& out)
{
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "LD_PRELOAD=" + probe,
                                 "KEST_BENCH_REPORT=" + report};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("LD_PRELOAD=", 0) != 0)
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
    if (!(in >> paintNs >> out.rssKb))
        return false;
    out.ms = double(paintNs - (t0.tv_sec * 1000000000LL + t0.tv_nsec)) / 1e6;
    return true;
}

template <typename T> T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    std::vector<double> toolMs, floorMs;
    std::vector<long> toolRss, floorRss;
    for (int i = 0; i < runs; ++i) { // interleaved, so both see the same machine
        Start tool{}, floor{};
        if (!Run(argv[1], argv[3], report, tool) || !Run(argv[2], argv[3], report, floor)) {
            std::fprintf(stderr, "a program did not reach its first paint\n");
            return 1;
        }
        toolMs.push_back(tool.ms);
        floorMs.push_back(floor.ms);
        toolRss.push_back(tool.rssKb);
        floorRss.push_back(floor.rssKb);
    }
    std::remove(report.c_str());
    const double tMs = Median(toolMs), fMs = Median(floorMs);
    const long tRss = Median(toolRss), fRss = Median(floorRss);
    std::printf("first paint: tool %.1f ms, floor %.1f ms (medians of %d)\n", tMs, fMs, runs);
    std::printf("peak RSS: tool %.1f MB, floor %.1f MB\n", tRss / 1024.0, fRss / 1024.0);
    std::printf("start: first-paint/floor %.3f rss/floor %.3f\n", tMs / fMs,
                double(tRss) / double(fRss));
    return 0;
}
