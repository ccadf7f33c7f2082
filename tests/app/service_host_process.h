#pragma once
// The real service host program, run for a test on a free loopback port with its own
// database in a temporary folder, and stopped with the test.
#include <filesystem>
#include <string>

#include <QProcess>
#include <QStringList>

namespace skua::test {

class ServiceHostProcess {
public:
    // `feed`: the network data file the host reads (callsign searches, positions); none when
    // empty.
    ServiceHostProcess(std::filesystem::path folder, std::filesystem::path feed)
        : m_folder(std::move(folder)), m_feed(std::move(feed)) {}
    ~ServiceHostProcess() {
        if (m_serve.state() == QProcess::NotRunning) return;
        m_serve.terminate();
        if (!m_serve.waitForFinished(10000)) m_serve.kill();
        m_serve.waitForFinished(10000);
    }

    // Adds a controller account; true when the host took it.
    bool AddController(const std::string& name, const std::string& password) {
        QProcess add;
        add.start(Program(), {"add-controller", QString::fromStdString(name), "--database", Database()});
        if (!add.waitForStarted(10000)) return false;
        add.write(QByteArray::fromStdString(password + "\n"));
        add.closeWriteChannel();
        return add.waitForFinished(30000) && add.exitStatus() == QProcess::NormalExit && add.exitCode() == 0;
    }

    // Starts serving on 127.0.0.1 at a port of the system's choosing, with any further
    // options of "serve" (such as "--feed-refresh 5"); false when the host did not say where
    // it serves.
    bool Start(const QStringList& serveOptions = {}) {
        QStringList args{"serve", "--address", "127.0.0.1", "--port", "0", "--database", Database(), "--create"};
        if (!m_feed.empty()) args << "--feed" << QString::fromStdString(m_feed.string());
        args << serveOptions;
        m_serve.setProcessChannelMode(QProcess::MergedChannels);  // the host speaks on stderr
        m_serve.start(Program(), args);
        if (!m_serve.waitForStarted(10000)) return false;
        const QByteArray marker = "Serving on http://127.0.0.1:";
        qsizetype at = -1, end = -1;
        if (!WaitForOutput([&] {
                at = m_output.indexOf(marker);
                end = at < 0 ? -1 : m_output.indexOf(' ', at + marker.size());
                return end > 0;
            }))
            return false;
        m_address = "127.0.0.1:" + m_output.mid(at + marker.size(), end - at - marker.size()).toStdString();
        return true;
    }

    // Waits until the host has read its feed for the first time (it reads it in the
    // background once it serves): until then its searches find nothing.
    bool WaitForFeedRead() {
        return WaitForOutput([&] { return m_output.contains("Network feed read: "); });
    }

    // host:port, as the workstation's settings name the service host.
    const std::string& Address() const { return m_address; }

private:
    // Reads what the host says until `seen` holds, or the host is silent for 30 s.
    template <typename Seen>
    bool WaitForOutput(Seen seen) {
        while (!seen()) {
            if (!m_serve.waitForReadyRead(30000)) return false;
            m_output += m_serve.readAll();
        }
        return true;
    }

    static QString Program() { return QStringLiteral(SKUA_SERVER_PROGRAM); }
    QString Database() const { return QString::fromStdString((m_folder / "host.db").string()); }

    std::filesystem::path m_folder, m_feed;
    QProcess m_serve;
    QByteArray m_output;  // everything the host has said so far
    std::string m_address;
};

}  // namespace skua::test
