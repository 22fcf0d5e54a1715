#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// What the text benchmarks time a piece of work by: the calling thread's
// processor time, which a busy machine inflates far less than wall time, and
// the wall time; and the medians of several runs.
struct Times
{
    double cpu = 0;
    double wall = 0;
};

inline double threadMs()
{
    timespec time {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

inline Times timed(const std::function<void()> &work)
{
    QElapsedTimer clock;
    const double start = threadMs();
    clock.start();
    work();
    return { threadMs() - start, double(clock.nsecsElapsed()) / 1e6 };
}

// Runs of one measure, taken in any order, and their medians.
class Samples
{
public:
    void add(const Times &times)
    {
        m_cpu.push_back(times.cpu);
        m_wall.push_back(times.wall);
    }
    Times median() const { return { middle(m_cpu), middle(m_wall) }; }

private:
    static double middle(std::vector<double> values)
    {
        if (values.empty())
            return -1;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    std::vector<double> m_cpu;
    std::vector<double> m_wall;
};

// The medians of runs of work; prepare runs untimed before each.
inline Times median(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    Samples samples;
    for (int run = 0; run < runs; ++run) {
        prepare();
        samples.add(timed(work));
    }
    return samples.median();
}
