#pragma once
// Our code and the alternative it is measured beside, timed one right after
// the other in an order that alternates between iterations, so that a busy
// machine slows both alike and the ratio comes from pairs.
#include <chrono>

template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct PairSeconds {
    double ours = 0;
    double anchor = 0;
};

template <class Ours, class Anchor>
PairSeconds TimePair(bool oursFirst, Ours&& ours, Anchor&& anchor) {
    PairSeconds t;
    if (oursFirst) {
        t.ours = Seconds(ours);
        t.anchor = Seconds(anchor);
    } else {
        t.anchor = Seconds(anchor);
        t.ours = Seconds(ours);
    }
    return t;
}
