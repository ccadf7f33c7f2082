#pragma once
// The small interfaces through which the core reaches the outside world. The Qt layer
// implements each one; the tests put fakes in their place.
#include <string>
#include <string_view>

#include "date_time.h"
#include "download_port.h"

namespace skua {

// Local date and time and the offset of local time from UTC.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime LocalNow() = 0;
    // Local time minus UTC, in seconds (negative west of Greenwich), for the zone's
    // current rules (daylight saving included). 0 when the zone cannot be read.
    virtual int LocalOffsetSeconds() = 0;
    // The local date and time in the system's short date and long time format.
    virtual std::string FormatGeneralDate(const DateTime& local) = 0;
};

enum class DialogButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class DialogIcon { None, Stop, Question, Exclamation, Information };
enum class DialogAnswer { Ok, Cancel, Yes, No };

struct DialogRequest {
    std::string text;
    std::string title;
    DialogButtons buttons = DialogButtons::Ok;
    DialogIcon icon = DialogIcon::None;
};

// Modal questions and notices: the answer is the button the controller pressed.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual DialogAnswer Ask(const DialogRequest& request) = 0;
};

// Uniform numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
};

// Between the lines of a data tag's text.
inline constexpr std::string_view kTagLineEnd = "\r\n";

// Width and height in plot pixels of a (possibly multi-line) data tag text.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int Width(const std::string& text) = 0;
    virtual int Height(const std::string& text) = 0;
};

// The ports together, as the workstation is built from them.
struct Ports {
    Clock& clock;
    Dialogs& dialogs;
    RandomSource& random;
    TextMeasure& measure;
    DownloadTransport& downloads;
};

// The title of the program's message boxes.
inline constexpr const char* kAppTitle = "SKUA";

}  // namespace skua
