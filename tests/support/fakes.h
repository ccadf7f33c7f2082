#pragma once
// Fakes of the workstation's ports for tests: a settable clock, scripted dialogs, a fixed
// random sequence and fixed-width text measurement.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "core/ports.h"

namespace skua::test {

class FakeClock : public Clock {
public:
    DateTime local{2026, 12, 4, 14, 15, 0};
    int offsetSeconds = 0;
    DateTime LocalNow() override { return local; }
    int LocalOffsetSeconds() override { return offsetSeconds; }
    std::string FormatGeneralDate(const DateTime& t) override {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                      t.second);
        return buf;
    }
};

class FakeDialogs : public Dialogs {
public:
    std::deque<DialogAnswer> answers;  // scripted answers, in order; Ok/Yes when empty
    std::vector<DialogRequest> asked;
    DialogAnswer Ask(const DialogRequest& request) override {
        asked.push_back(request);
        if (answers.empty())
            return request.buttons == DialogButtons::Ok || request.buttons == DialogButtons::OkCancel
                       ? DialogAnswer::Ok
                       : DialogAnswer::Yes;
        DialogAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FakeRandom : public RandomSource {
public:
    std::deque<double> draws;
    double Next() override {
        if (draws.empty()) return 0.0;
        double d = draws.front();
        draws.pop_front();
        return d;
    }
};

// Each character 6 pixels wide, each line 12 pixels high.
class FakeMeasure : public TextMeasure {
public:
    int Width(const std::string& text) override;
    int Height(const std::string& text) override;
};

inline int FakeMeasure::Width(const std::string& text) {
    size_t widest = 0, start = 0;
    while (true) {
        size_t end = text.find("\r\n", start);
        size_t len = (end == std::string::npos ? text.size() : end) - start;
        widest = std::max(widest, len);
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return static_cast<int>(widest) * 6;
}

inline int FakeMeasure::Height(const std::string& text) {
    int lines = 1;
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    return lines * 12;
}

// The four port fakes together, ready to build a context or a workstation from.
struct FakePorts {
    FakeClock clock;
    FakeDialogs dialogs;
    FakeRandom random;
    FakeMeasure measure;
    Ports ports() { return {clock, dialogs, random, measure}; }
};

}  // namespace skua::test
