#pragma once
// The network's positions with real parts: the feed-series tool writes network feeds from
// the real snapshot, the real service host program reads them one after the other from the
// one file it is given (renewed every 5 seconds, its shortest period), and the workstation's
// real window, its skua.ini naming that host, signs on and asks for positions every 15
// seconds as it does at an event. The workstation's clock is the test's: a test moves it on
// 15 seconds with each feed it serves, so a minute of the network costs seconds.
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/qt_download_transport.h"
#include "app/qt_text_measure.h"
#include "app/screen_binding.h"
#include "core/network_traffic.h"
#include "core/zulu.h"
#include "support/fakes.h"
#include "support/file_contents.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace skua::test {

// The network's feeds as the feed-series tool (skua_feed_series) writes them, 15 seconds
// apart, and the one file the host reads.
class FeedSeriesFiles {
public:
    explicit FeedSeriesFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // Feeds 0 to `count` - 1 of the real snapshot, feed `timedFeed` read at `feedTime` (UTC
    // seconds since 1970), with further options of the tool (such as {"--offset", "BAW1=20"}).
    bool Write(int count, int timedFeed, int64_t feedTime, const QStringList& options = {}) {
        const int64_t firstTime = feedTime - int64_t{kStepSeconds} * timedFeed;
        QStringList args{QStringLiteral(SKUA_NETWORK_SNAPSHOT),
                         QString::fromStdString(m_folder.string()),
                         "--feeds",
                         QString::number(count),
                         "--step-seconds",
                         QString::number(kStepSeconds),
                         "--first-time",
                         QString::number(firstTime)};
        args << options;
        QProcess tool;
        tool.start(QStringLiteral(SKUA_FEED_SERIES_PROGRAM), args);
        return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    // Puts feed `k` in the served file's place as a whole (written beside it, then renamed
    // over it), so the host never reads half a feed.
    bool Serve(int k) {
        char name[32];
        std::snprintf(name, sizeof name, "feed-%03d.json", k);
        const std::filesystem::path beside = m_folder / "served.json.new";
        std::error_code ec;
        std::filesystem::copy_file(m_folder / name, beside, std::filesystem::copy_options::overwrite_existing, ec);
        if (!ec) std::filesystem::rename(beside, ServedFile(), ec);
        return !ec;
    }

    std::filesystem::path ServedFile() const { return m_folder / "served.json"; }

    static constexpr int kStepSeconds = 15;

private:
    std::filesystem::path m_folder;
};

// The workstation's real window on real downloads, in a fresh working folder whose skua.ini
// names the host; the clock and the message boxes are the test's.
class LiveStation {
public:
    // Time enough for the host to renew its feed (every 5 s) and to take the next positions
    // request of a session (one every 5 s).
    static constexpr int kHostTurnMs = 5500;

    LiveStation(const std::string& hostAddress, const DateTime& utc) {
        clock.local = utc;
        std::ofstream(folder.path() / "skua.ini") << "[service]\nscheme = http\nhost = " << hostAddress << "\n";
        window.Start();
        window.show();
    }

    Workstation& ws() { return window.workstation(); }
    ScreenModel& screen() { return ws().screen(); }
    // Runs work on the workstation as the window's own handlers do, then shows the model.
    void Do(const std::function<void()>& work) { window.binding().Dispatch(work); }

    // Signs on as `name` (password "pebble") at the first facility and its first track;
    // true once the host has answered the sign-on.
    bool SignOn(const std::string& name) {
        Do([&] {
            screen().txtNetworkName.text = name;
            screen().listNetworkFacility.SetCurrent(0);
            screen().listNetworkTrack.SetCurrent(0);
            ws().Click("cmdNetworkConnect");
        });
        return WaitFor([&] { return ws().state().PingCount > 0; }) && ws().state().ServerConnected;
    }

    int64_t UtcNow() { return UnixSeconds(ZuluNow(clock)); }
    void Advance(int seconds) { clock.local = clock.local.AddSeconds(seconds); }

    // The network position of `callsign` the workstation holds; none when it has none.
    std::optional<NetworkFix> Latest(const std::string& callsign) {
        const auto& pilots = ws().networkTraffic().pilots();
        const auto it = pilots.find(callsign);
        if (it == pilots.end()) return std::nullopt;
        return it->second.latest;
    }

    bool WaitFor(const std::function<bool()>& done, int ms = 10000) { return QTest::qWaitFor(done, ms); }

    // Moves the clock on 15 seconds at a time, a host's turn apart, until `done` holds;
    // false when it has not after `steps` steps.
    bool StepUntil(const std::function<bool()>& done, int steps) {
        for (int step = 0; step < steps; ++step) {
            Advance(FeedSeriesFiles::kStepSeconds);
            if (WaitFor(done, kHostTurnMs)) return true;
        }
        return false;
    }

    // The history's lines that contain `text`, in order.
    std::vector<std::string> HistoryLines(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : screen().listHistory.lines)
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
    std::string Log() const { return FileContents(folder.path() / "skua.log"); }

    QApplication& app = GuiApp();
    TempFolder folder;
    FakeClock clock;
    FakeDialogs dialogs;
    FakeRandom random;
    app::QtTextMeasure measure;
    QtDownloadTransport downloads;
    app::MainWindow window{Ports{clock, dialogs, random, measure, downloads}, folder.path(),
                           QStringLiteral("/nonexistent")};
};

}  // namespace skua::test
