/*
 * Adds up wall-clock time per label: a Scope measures from its construction to its destruction and
 * adds that to its label's entry in a shared table. When the process ends, the static Report
 * prints the average and the number of runs to stderr, if GM_X_TIME is set.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
namespace gm::xprof {
struct Acc {
    const char* name;
    double ms = 0;
    long n = 0;
};
inline Acc accs[16];
inline int count = 0;
inline Acc& Get(const char* name) {
    for (int i = 0; i < count; ++i)
        if (accs[i].name == name)
            return accs[i];
    accs[count].name = name;
    return accs[count++];
}
struct Report {
    ~Report() {
        if (!getenv("GM_X_TIME"))
            return;
        for (int i = 0; i < count; ++i)
            fprintf(stderr, "%-12s %8.3f ms x %ld\n", accs[i].name, accs[i].ms / accs[i].n, accs[i].n);
    }
};
inline Report report;
struct Scope {
    Acc& a;
    std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
    explicit Scope(const char* name) : a(Get(name)) {}
    ~Scope() {
        a.ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        a.n++;
    }
};
} // namespace gm::xprof
