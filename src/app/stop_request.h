#pragma once
// A request to stop the program from outside (SIGTERM, or SIGINT where it is not ignored:
// a session ending, run.sh stopped), turned into a Qt signal on the event loop, so that the
// program can save the flights before it ends instead of losing them.
#include <QObject>

class QSocketNotifier;

namespace skua::app {

class StopRequest : public QObject {
    Q_OBJECT
public:
    // Takes over SIGTERM and SIGINT for the process; one at a time.
    explicit StopRequest(QObject* parent = nullptr);
    ~StopRequest() override;

signals:
    void requested();

private:
    void Drain();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace skua::app
