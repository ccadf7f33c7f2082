#include "colour_meaning.h"

#include "net/server_link.h"

namespace skua::app {

namespace {

QString LampMeaning(const Colour& lamp) {
    if (lamp == Colour::FromRgb(kLampSignedOn)) return QStringLiteral("Signed on");
    if (lamp == Colour::FromRgb(kLampRequested)) return QStringLiteral("Signing on");
    return QStringLiteral("Signed off");
}

}  // namespace

QString ColourMeaning(const ScreenModel& s, const Control& c) {
    // The transfers command and the command frame rest in a system colour and are lit in
    // a colour of their own.
    const bool lit = c.back.kind == Colour::Kind::Rgb;
    if (&c == &s.cmdViewTransfers)
        return lit ? QStringLiteral("A handoff waits for acceptance") : QStringLiteral("No handoff waiting");
    if (&c == &s.FrameCmds) return lit ? QStringLiteral("Conflict alert") : QStringLiteral("No conflict");
    if (&c == &s.shpNetworkStatus) return LampMeaning(c.back);
    return {};
}

}  // namespace skua::app
