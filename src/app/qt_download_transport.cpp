#include "qt_download_transport.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace skua {

namespace {

// What Qt holds of a body between two takings of it here.
constexpr qint64 kReadBufferBytes = 256 * 1024;

QString MebibytesText(int64_t bytes) { return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'g', 3); }

QString SecondsText(std::chrono::milliseconds time) { return QString::number(std::chrono::duration<double>(time).count()); }

}  // namespace

QtDownloadTransport::QtDownloadTransport(DownloadLimits limits, QObject* parent)
    : QObject(parent), m_limits(limits) {}

QtDownloadTransport::~QtDownloadTransport() {
    while (!m_reads.empty()) Stop(m_reads.begin());
}

void QtDownloadTransport::Start(const std::string& url, DownloadSink& sink) {
    const ReadId id = m_nextId++;
    Read& read = m_reads[id];
    read.url = url;
    read.sink = &sink;

    const QUrl address(QString::fromStdString(url));
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        // Only web addresses are read: nothing here may reach a local file.
        read.failure = "Not an http or https address";
        QMetaObject::invokeMethod(this, [this, id] { OnFinished(id); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // Bodies come as sent: the size cap then counts real bytes, and no small compressed
    // reply can unpack into a huge one.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(static_cast<int>(m_limits.silence.count()));
    if (m_ssl) request.setSslConfiguration(*m_ssl);

    read.reply = m_manager.get(request);
    // Qt reads from the connection only as fast as its buffer is emptied here, so what a
    // read holds never runs far past the cap, however fast the server sends.
    read.reply->setReadBufferSize(kReadBufferBytes);
    connect(read.reply, &QNetworkReply::metaDataChanged, this, [this, id] { OnMetaData(id); });
    connect(read.reply, &QNetworkReply::readyRead, this, [this, id] { OnReadyRead(id); });
    connect(read.reply, &QNetworkReply::downloadProgress, this,
            [this, id](qint64 received, qint64 total) { OnProgress(id, received, total); });
    connect(read.reply, &QNetworkReply::finished, this, [this, id] { OnFinished(id); });
    // The reply as context: the timer goes with it once the read has ended.
    QTimer::singleShot(m_limits.total, read.reply, [this, id] {
        CutShort(id, "No complete reply from the server within " + SecondsText(m_limits.total) + " s");
    });
}

void QtDownloadTransport::Cancel(const std::string& url, DownloadSink& sink) {
    for (auto it = m_reads.begin(); it != m_reads.end();) {
        auto next = std::next(it);
        if (it->second.sink == &sink && it->second.url == url) Stop(it);
        it = next;
    }
}

void QtDownloadTransport::CancelAll(DownloadSink& sink) {
    for (auto it = m_reads.begin(); it != m_reads.end();) {
        auto next = std::next(it);
        if (it->second.sink == &sink) Stop(it);
        it = next;
    }
}

// The reply is cut loose first, so the abort raises nothing that reaches a sink.
void QtDownloadTransport::Stop(std::map<ReadId, Read>::iterator it) {
    if (QNetworkReply* reply = it->second.reply) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    m_reads.erase(it);
}

void QtDownloadTransport::OnMetaData(ReadId id) {
    auto it = m_reads.find(id);
    if (it == m_reads.end()) return;
    const QVariant announced = it->second.reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > m_limits.maxBodyBytes) CutShort(id, OversizeText());
}

void QtDownloadTransport::OnReadyRead(ReadId id) {
    auto it = m_reads.find(id);
    if (it != m_reads.end() && !TakeIn(it->second)) CutShort(id, OversizeText());
}

bool QtDownloadTransport::TakeIn(Read& read) const {
    read.body += read.reply->readAll();
    return read.body.size() <= m_limits.maxBodyBytes;
}

void QtDownloadTransport::CutShort(ReadId id, const QString& reason) {
    auto it = m_reads.find(id);
    if (it == m_reads.end()) return;
    it->second.failure = reason;
    it->second.reply->abort();  // finishes the read at once, as a failure
}

void QtDownloadTransport::OnProgress(ReadId id, qint64 received, qint64 total) {
    auto it = m_reads.find(id);
    if (it == m_reads.end()) return;
    Read& read = it->second;
    // Qt reports the received size as the total once an unannounced body is complete; only
    // a length the server announced counts.
    const bool announced = read.reply->header(QNetworkRequest::ContentLengthHeader).isValid();
    AsyncProperty prop{read.url, DownloadStatus::Receiving, "Receiving", {}, received, announced && total > 0 ? total : 0};
    read.sink->ReadProgress(prop);
}

QString QtDownloadTransport::OversizeText() const {
    return "Reply larger than " + MebibytesText(m_limits.maxBodyBytes) + " MiB";
}

// The read leaves the table before its sink hears of it, so the sink may start or cancel
// reads from inside the event.
void QtDownloadTransport::OnFinished(ReadId id) {
    auto node = m_reads.extract(id);
    if (node.empty()) return;
    Read read = std::move(node.mapped());

    AsyncProperty prop;
    prop.PropertyName = read.url;
    if (!read.failure.isEmpty()) {
        prop.Status = read.failure.toStdString();
    } else if (read.reply->error() != QNetworkReply::NoError) {
        prop.Status = Describe(*read.reply).toStdString();
    } else if (!TakeIn(read)) {
        prop.Status = OversizeText().toStdString();
    } else {
        prop.StatusCode = DownloadStatus::Complete;
        prop.Status = "Complete";
        prop.Value.assign(read.body.constData(), static_cast<size_t>(read.body.size()));
        prop.BytesRead = prop.BytesMax = read.body.size();
    }
    if (read.reply) read.reply->deleteLater();
    read.sink->ReadComplete(prop);
}

// A readable account of a failed read that never repeats the address (which may carry a
// password).
QString QtDownloadTransport::Describe(QNetworkReply& reply) const {
    const QVariant httpStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (httpStatus.isValid() && httpStatus.toInt() >= 400)
        return QString("HTTP %1 %2")
            .arg(httpStatus.toInt())
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
            .trimmed();
    switch (reply.error()) {
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            // The silence limit; every other cut-off here gives its own reason.
            return "No answer from the server within " + SecondsText(m_limits.silence) + " s";
        case QNetworkReply::ConnectionRefusedError:
            return "Connection refused";
        case QNetworkReply::HostNotFoundError:
            return "Server not found";
        case QNetworkReply::RemoteHostClosedError:
            return "The server closed the connection";
        default:
            break;
    }
    QString text = reply.errorString();
    for (const QString& address : {reply.url().toString(), reply.url().toString(QUrl::FullyEncoded)})
        if (!address.isEmpty()) text.replace(address, "the server");
    return text;
}

}  // namespace skua
