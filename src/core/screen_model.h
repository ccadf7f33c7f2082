#pragma once
// What the controller sees, as plain values: every control of the main window that the
// workstation's handlers read or write, under the name the window gives it. The Qt layer
// shows this model and feeds typed text and clicks back into it; the tests read it directly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skua {

// A colour as the window design means it: the control's own design colour, a fixed RGB
// value, or one of the system colours the workstation uses.
struct Colour {
    enum class Kind { Design, Rgb, InactiveBorder, ButtonFace };
    Kind kind = Kind::Design;
    uint32_t rgb = 0;  // 0xRRGGBB when kind is Rgb

    static Colour Design() { return {}; }
    static Colour FromRgb(uint32_t rgb) { return {Kind::Rgb, rgb}; }
    static Colour InactiveBorder() { return {Kind::InactiveBorder, 0}; }
    static Colour ButtonFace() { return {Kind::ButtonFace, 0}; }
    bool operator==(const Colour&) const = default;
};

// A control's place in its container, in window units (pixels of the client area).
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

enum class ControlKind {
    Window, Frame, Label, TextBox, MultiLineTextBox, PasswordBox, Button, CheckBox,
    OptionButton, List, Shape, Picture, MenuEntry
};

struct Control {
    Control(std::string n, ControlKind k) : name(std::move(n)), kind(k) {}
    std::string name;       // the control's name, also its Qt objectName
    ControlKind kind;
    std::string text;       // caption of a label, button, frame or window; text of a box
    std::string toolTip;
    bool visible = true;
    bool enabled = true;
    int value = 0;          // check box 0/1, option button 0/1, menu entry checked 0/1
    Colour back, fore;
    int z = 0;              // stacking: a higher value lies in front
    Rect rect;              // place in the parent; for Form1 the client area's size
};

// The flight a list line was built from: its slot, and the callsign the slot held then, so
// that the line opens its flight only while the slot still holds that flight.
struct ListedFlight {
    int slot = 0;
    std::string callsign;
};
// Beside each line of a list, the flight it was built from; none for a header, separator
// or banner line.
using LineFlights = std::vector<std::optional<ListedFlight>>;

// A list box: its lines, the current line, and (for the time list) highlighted lines.
struct ListControl : Control {
    ListControl(std::string n, bool sortedList = false, bool multi = false)
        : Control(std::move(n), ControlKind::List), sorted(sortedList), multiSelect(multi) {}
    const bool sorted;       // lines kept in ascending, case-insensitive order
    const bool multiSelect;  // several lines may be highlighted
    std::vector<std::string> lines;
    std::vector<char> highlighted;  // one flag per line, used by multi-select lists
    LineFlights flights;            // one per line
    int current = -1;        // current (selected) line, -1 none
    uint64_t revision = 0;   // bumped on every change, so the screen redraws only what changed
    uint64_t dropped = 0;    // lines taken off the top by DropFirst over the list's life, so a
                             // view can drop the same rows instead of showing every row changed

    void Clear();
    // Appends, or inserts at its sorted place in a sorted list.
    void Add(std::string line);
    // Replaces every line at once (already in display order); no line names a flight.
    void SetLines(std::vector<std::string> newLines);
    // Replaces every line at once, each beside the flight it names (a sorted list sorts
    // both together).
    void SetLines(std::vector<std::string> newLines, LineFlights lineFlights);
    // Replaces every line with a banner shown in the order given, even in a sorted list:
    // a banner is read, not searched.
    void ShowBanner(std::vector<std::string> bannerLines);
    void SetCurrent(int index);
    // Takes the first `count` lines off the top; the current line stays on its text, or
    // there is none when it was taken off.
    void DropFirst(size_t count);
    void SelectLast() { SetCurrent(static_cast<int>(lines.size()) - 1); }
    void SetHighlighted(int index, bool on);
    // The current line's text, "" when none.
    std::string CurrentText() const;
    // The flight the current line was built from; none when no line is current or the
    // line names no flight.
    std::optional<ListedFlight> CurrentFlight() const;
};

struct ScreenModel {
    ScreenModel();
    ScreenModel(const ScreenModel&) = delete;
    ScreenModel& operator=(const ScreenModel&) = delete;

    // Brings a control in front of its siblings.
    void BringToFront(Control& c) { c.z = ++m_zCounter; }
    // Asks for the keyboard focus to move to a control.
    void SetFocus(const Control& c) {
        focus = c.name;
        ++focusRevision;
    }

    Control Form1{"Form1", ControlKind::Window};
    bool minimised = false;  // the main window is minimised: nothing is arranged

    // View area and the views inside it.
    Control Frame2{"Frame2", ControlKind::Frame};
    Control lblListHeaders{"lblListHeaders", ControlKind::Label};
    ListControl List1{"List1"};
    ListControl List1Alpha{"List1Alpha", true};
    ListControl listTransfers{"listTransfers"};
    Control txtNATS{"txtNATS", ControlKind::MultiLineTextBox};
    Control picPlot{"picPlot", ControlKind::Picture};

    // Flight form.
    Control Frame1{"Frame1", ControlKind::Frame};
    Control lblFrame1{"lblFrame1", ControlKind::Label};
    Control lblSequence{"lblSequence", ControlKind::Label};
    Control txtFlightnum{"txtFlightnum", ControlKind::TextBox};
    Control txtWPT1{"txtWPT1", ControlKind::TextBox};
    Control txtWPT1Z{"txtWPT1Z", ControlKind::TextBox};
    Control txtWPT2{"txtWPT2", ControlKind::TextBox};
    Control txtWPT2Z{"txtWPT2Z", ControlKind::TextBox};
    Control txtWPT3{"txtWPT3", ControlKind::TextBox};
    Control txtFL{"txtFL", ControlKind::TextBox};
    Control txtMach{"txtMach", ControlKind::TextBox};
    Control txtTrack{"txtTrack", ControlKind::TextBox};
    Control txtOrigDest{"txtOrigDest", ControlKind::TextBox};
    Control txtSELCAL{"txtSELCAL", ControlKind::TextBox};
    Control txtEQPT{"txtEQPT", ControlKind::TextBox};
    Control txtFplan{"txtFplan", ControlKind::TextBox};
    Control txtNotes{"txtNotes", ControlKind::TextBox};
    Control chkInbound{"chkInbound", ControlKind::CheckBox};
    Control opt1West{"opt1West", ControlKind::OptionButton};
    Control opt1East{"opt1East", ControlKind::OptionButton};
    Control lblWPT1{"lblWPT1", ControlKind::Label};
    Control lblWPT1Z{"lblWPT1Z", ControlKind::Label};
    Control lblWPT2{"lblWPT2", ControlKind::Label};
    Control lblWPT2Z{"lblWPT2Z", ControlKind::Label};
    Control lblWPT3{"lblWPT3", ControlKind::Label};
    Control lblFL{"lblFL", ControlKind::Label};
    Control lblMach{"lblMach", ControlKind::Label};
    Control cmdNewFlightPlan{"cmdNewFlightPlan", ControlKind::Button};
    Control cmdPositionReport{"cmdPositionReport", ControlKind::Button};
    Control cmdCancelNewFlightPlan{"cmdCancelNewFlightPlan", ControlKind::Button};
    Control cmdViewDelete{"cmdViewDelete", ControlKind::Button};
    Control cmdHandoff{"cmdHandoff", ControlKind::Button};
    Control cmdCallsignQuery{"cmdCallsignQuery", ControlKind::Button};
    Control lblHandoffData{"lblHandoffData", ControlKind::Label};

    // Message history.
    ListControl listHistory{"listHistory"};

    // Right column: clock, commands, time list, inbound list, scratchpad.
    Control lbl_tmizulu1{"lbl_tmizulu1", ControlKind::Label};
    Control FrameCmds{"FrameCmds", ControlKind::Frame};
    Control cmdList{"cmdList", ControlKind::Button};
    Control cmdViewAlpha{"cmdViewAlpha", ControlKind::Button};
    Control cmdViewTransfers{"cmdViewTransfers", ControlKind::Button};
    Control cmdMap{"cmdMap", ControlKind::Button};
    Control cmdDelete{"cmdDelete", ControlKind::Button};
    Control cmdNew{"cmdNew", ControlKind::Button};
    Control Command4{"Command4", ControlKind::Button};
    Control cmdNetwork{"cmdNetwork", ControlKind::Button};
    Control cmdImportCSV{"cmdImportCSV", ControlKind::Button};
    ListControl ListbyTime{"ListbyTime", true, true};
    ListControl ListInBound{"ListInBound", true};
    Control txt_scratchpad{"txt_scratchpad", ControlKind::MultiLineTextBox};

    // Sign-on panel.
    Control frameNetwork{"frameNetwork", ControlKind::Frame};
    Control txtNetworkName{"txtNetworkName", ControlKind::TextBox};
    ListControl listNetworkFacility{"listNetworkFacility"};
    ListControl listNetworkTrack{"listNetworkTrack"};
    Control txtNetworkPassword{"txtNetworkPassword", ControlKind::PasswordBox};
    Control txtNetworkServer{"txtNetworkServer", ControlKind::TextBox};
    Control txtNetworkAuth{"txtNetworkAuth", ControlKind::TextBox};  // a mask once a token is held
    Control cmdNetworkConnect{"cmdNetworkConnect", ControlKind::Button};
    Control shpNetworkStatus{"shpNetworkStatus", ControlKind::Shape};
    Control lblPing{"lblPing", ControlKind::Label};
    Control lblNetworkFACID{"lblNetworkFACID", ControlKind::Label};
    Control txtNetworkData{"txtNetworkData", ControlKind::MultiLineTextBox};

    // Handoff panel.
    Control frameHandoff{"frameHandoff", ControlKind::Frame};
    Control lblHandoff{"lblHandoff", ControlKind::Label};
    ListControl listHandoff{"listHandoff"};
    Control cmdHandoffOK{"cmdHandoffOK", ControlKind::Button};
    Control cmdHandoffCancel{"cmdHandoffCancel", ControlKind::Button};

    // Beta report panel.
    Control frameBetaTesters{"frameBetaTesters", ControlKind::Frame};
    Control txtBetaReport{"txtBetaReport", ControlKind::MultiLineTextBox};
    Control cmdBetaReportSend{"cmdBetaReportSend", ControlKind::Button};
    Control cmdBetaReportCancel{"cmdBetaReportCancel", ControlKind::Button};

    // Menus.
    Control mnuFile{"mnuFile", ControlKind::MenuEntry};
    Control mnuFileSaveSession{"mnuFileSaveSession", ControlKind::MenuEntry};
    Control mnuNATS{"mnuNATS", ControlKind::MenuEntry};
    Control mnuNATSDownload{"mnuNATSDownload", ControlKind::MenuEntry};
    Control mnuNATSFDDDisplay{"mnuNATSFDDDisplay", ControlKind::MenuEntry};
    Control mnuNATSView{"mnuNATSView", ControlKind::MenuEntry};
    Control mnuNATSWholeChart{"mnuNATSWholeChart", ControlKind::MenuEntry};
    Control mnuNATSNetworkTraffic{"mnuNATSNetworkTraffic", ControlKind::MenuEntry};
    Control mnuSkuasBeta{"mnuSkuasBeta", ControlKind::MenuEntry};

    // Name of the control that should hold the keyboard focus; the screen applies it
    // whenever focusRevision changes.
    std::string focus;
    uint64_t focusRevision = 0;

    // Every control, in declaration order (lists included), for the screen to bind by name.
    std::vector<Control*> AllControls();
    Control* Find(const std::string& name);

private:
    int m_zCounter = 0;
};

}  // namespace skua
