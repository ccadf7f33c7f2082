#pragma once
// The workstation's downloads over Qt's network access: HTTP or HTTPS GETs that run off the
// user-interface thread and report back on it. Every read is bounded in time and size so a
// silent or hostile server can neither hang a request nor exhaust the workstation.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include "core/download_port.h"

class QNetworkReply;

namespace skua {

struct DownloadLimits {
    // A read with no data moving for this long ends as a failure.
    std::chrono::milliseconds silence{20000};
    // A read not complete this long after it started ends as a failure, however steadily
    // data trickles in. A service host gives a request at most about 40 s (10 s each for
    // the TLS handshake, the first byte of the request, the rest of its head and the
    // reply), and a poll goes out every 62 s: a minute lets a slow link finish what the
    // host accepts and never leaves a poll hanging past the next one.
    std::chrono::milliseconds total{60000};
    // A body larger than this is refused as soon as its announced length or the bytes
    // received pass it, and ends as a failure.
    int64_t maxBodyBytes = 4 * 1024 * 1024;
};

class QtDownloadTransport final : public QObject, public DownloadTransport {
public:
    explicit QtDownloadTransport(DownloadLimits limits = {}, QObject* parent = nullptr);
    // Pending reads are stopped without raising events.
    ~QtDownloadTransport() override;

    // TLS settings for every later read, e.g. with the certificate authority of a service
    // host that has its own; the system's settings apply otherwise.
    void SetSslConfiguration(const QSslConfiguration& config) { m_ssl = config; }

    void Start(const std::string& url, DownloadSink& sink) override;
    void Cancel(const std::string& url, DownloadSink& sink) override;
    void CancelAll(DownloadSink& sink) override;

    // Reads started and not yet ended or cancelled.
    size_t PendingCount() const { return m_reads.size(); }

private:
    struct Read {
        std::string url;
        DownloadSink* sink = nullptr;
        QNetworkReply* reply = nullptr;  // none when the address was refused before sending
        QString failure;                 // why the read was cut short by this side
        QByteArray body;                 // taken out of Qt's buffer as it arrives
    };
    using ReadId = uint64_t;

    void OnMetaData(ReadId id);
    void OnReadyRead(ReadId id);
    // Moves what Qt holds of the body into the read; false once the body is over the cap.
    bool TakeIn(Read& read) const;
    void OnProgress(ReadId id, qint64 received, qint64 total);
    // Ends a read that is still under way as a failure for the reason given.
    void CutShort(ReadId id, const QString& reason);
    void OnFinished(ReadId id);
    void Stop(std::map<ReadId, Read>::iterator it);
    QString Describe(QNetworkReply& reply) const;
    QString OversizeText() const;

    DownloadLimits m_limits;
    std::optional<QSslConfiguration> m_ssl;
    QNetworkAccessManager m_manager;
    std::map<ReadId, Read> m_reads;
    ReadId m_nextId = 1;
};

}  // namespace skua
