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

// What a test binary does when a question comes that no test scripted: fail the test
// (tests/support/unscripted_question.cpp). Nothing in a benchmark.
inline void (*g_unscriptedQuestion)(const DialogRequest&) = nullptr;

class FakeDialogs : public Dialogs {
public:
    std::deque<DialogAnswer> answers;  // scripted answers, in order
    std::vector<DialogRequest> asked;
    // A notice (OK alone) is acknowledged; a question needs a scripted answer, and one that
    // has none fails the test and is answered OK or Yes.
    DialogAnswer Ask(const DialogRequest& request) override {
        asked.push_back(request);
        if (answers.empty()) {
            if (request.buttons == DialogButtons::Ok) return DialogAnswer::Ok;
            if (g_unscriptedQuestion) g_unscriptedQuestion(request);
            return request.buttons == DialogButtons::OkCancel ? DialogAnswer::Ok : DialogAnswer::Yes;
        }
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

// Downloads that wait until the test answers them, in the order they were started.
class FakeTransport : public DownloadTransport {
public:
    struct Read {
        std::string url;
        DownloadSink* sink;
    };
    std::vector<Read> pending;
    std::vector<std::string> started;  // every URL ever started, in order

    void Start(const std::string& url, DownloadSink& sink) override {
        pending.push_back({url, &sink});
        started.push_back(url);
    }
    void Cancel(const std::string& url, DownloadSink& sink) override {
        std::erase_if(pending, [&](const Read& r) { return r.url == url && r.sink == &sink; });
    }
    void CancelAll(DownloadSink& sink) override {
        std::erase_if(pending, [&](const Read& r) { return r.sink == &sink; });
    }

    // Ends the oldest pending read of `url` with the whole body; false when none is pending.
    bool Reply(const std::string& url, std::string body) {
        AsyncProperty p{url, DownloadStatus::Complete, "Complete", std::move(body), 0, 0};
        p.BytesRead = p.BytesMax = static_cast<int64_t>(p.Value.size());
        return Complete(std::move(p));
    }
    // Ends the oldest pending read of `url` as a failure with this status text.
    bool Fail(const std::string& url, std::string status) {
        return Complete({url, DownloadStatus::Error, std::move(status), {}, 0, 0});
    }
    // Answers the oldest pending read whatever its URL; false when nothing is pending.
    bool ReplyOldest(std::string body) { return !pending.empty() && Reply(pending.front().url, std::move(body)); }
    // A progress event of the oldest pending read of `url`.
    bool Progress(const std::string& url, int64_t read, int64_t max) {
        auto it = Find(url);
        if (it == pending.end()) return false;
        it->sink->ReadProgress({url, DownloadStatus::Receiving, "Receiving", {}, read, max});
        return true;
    }
    // The URL of the oldest pending read that begins with `prefix`, "" when none.
    std::string PendingWithPrefix(const std::string& prefix) const {
        for (const Read& r : pending)
            if (r.url.rfind(prefix, 0) == 0) return r.url;
        return {};
    }

private:
    std::vector<Read>::iterator Find(const std::string& url) {
        return std::find_if(pending.begin(), pending.end(), [&](const Read& r) { return r.url == url; });
    }
    // The read leaves the list before its sink hears of it, as a real transport does, so the
    // sink may start or cancel reads from inside the event.
    bool Complete(AsyncProperty p) {
        auto it = Find(p.PropertyName);
        if (it == pending.end()) return false;
        DownloadSink* sink = it->sink;
        pending.erase(it);
        sink->ReadComplete(p);
        return true;
    }
};

// The port fakes together, ready to build a context or a workstation from.
struct FakePorts {
    FakeClock clock;
    FakeDialogs dialogs;
    FakeRandom random;
    FakeMeasure measure;
    FakeTransport downloads;
    Ports ports() { return {clock, dialogs, random, measure, downloads}; }
};

}  // namespace skua::test
