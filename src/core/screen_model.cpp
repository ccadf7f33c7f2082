/*
 * Implements the list boxes and the window's starting captions. Each ListControl keeps lines,
 * highlighted flags and flights in step, index for index, and bumps revision on each change so the
 * view redraws. Sorted lists use one case-insensitive comparison in both Add and SetLines. The
 * constructor fills texts, tool tips and colours into members declared in the header, and
 * AllControls and Find hand them out by pointer for binding by name.
 */
#include "screen_model.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "text.h"
#include "wire/facility_ids.h"

namespace skua {

namespace {

// Compares byte by byte after folding ASCII A-Z only (adding 32), so "ba" sorts before "BB"; the
// unsigned char cast keeps bytes above 127 from comparing as negative.
bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Resets content and selection but leaves dropped untouched, so it keeps counting over the list's
// life.
void ListControl::Clear() {
    lines.clear();
    highlighted.clear();
    flights.clear();
    current = -1;
    ++revision;
}

void ListControl::Add(std::string line) {
    if (sorted) {
        // upper_bound puts a new line after any that compare equal ignoring case, so "abc" added
        // to a list holding "ABC" lands after it, matching the stable order SetLines gives.
        auto at = std::upper_bound(lines.begin(), lines.end(), line, LessNoCase);
        const auto index = at - lines.begin();
        lines.insert(at, std::move(line));
        // Inserting at the same index keeps highlighted and flights beside their lines; the new
        // line starts unhighlighted and naming no flight.
        highlighted.insert(highlighted.begin() + index, 0);
        flights.insert(flights.begin() + index, std::nullopt);
    } else {
        lines.push_back(std::move(line));
        highlighted.push_back(0);
        flights.emplace_back();
    }
    ++revision;
}

void ListControl::SetLines(std::vector<std::string> newLines) {
    const std::size_t count = newLines.size();
    // LineFlights(count) is count empty entries, so the second overload's size check holds.
    SetLines(std::move(newLines), LineFlights(count));
}

void ListControl::SetLines(std::vector<std::string> newLines, LineFlights lineFlights) {
    assert(lineFlights.size() == newLines.size());
    if (sorted) {
        // Sorts an index permutation so each flight moves with its line; stable_sort keeps lines
        // equal but for case in given order, e.g. ["b","A","a"] gives order 1,2,0 and shows A, a,
        // b.
        std::vector<std::size_t> order(newLines.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return LessNoCase(newLines[a], newLines[b]); });
        lines.clear();
        flights.clear();
        lines.reserve(order.size());
        flights.reserve(order.size());
        for (const std::size_t k : order) {
            lines.push_back(std::move(newLines[k]));
            flights.push_back(std::move(lineFlights[k]));
        }
    } else {
        lines = std::move(newLines);
        flights = std::move(lineFlights);
    }
    // Every line starts unhighlighted and nothing is current, since old indexes no longer name the
    // same lines.
    highlighted.assign(lines.size(), 0);
    current = -1;
    ++revision;
}

void ListControl::ShowBanner(std::vector<std::string> bannerLines) {
    lines = std::move(bannerLines);
    highlighted.assign(lines.size(), 0);
    flights.assign(lines.size(), std::nullopt);
    current = -1;
    ++revision;
}

void ListControl::SetCurrent(int index) {
    // Any index outside the lines, such as the -1 SelectLast passes for an empty list, means no
    // current line; revision is bumped even when unchanged.
    current = index >= 0 && index < static_cast<int>(lines.size()) ? index : -1;
    ++revision;
}

void ListControl::DropFirst(size_t count) {
    // A count of zero, after clamping to the line count, returns before revision or dropped
    // change.
    count = std::min(count, lines.size());
    if (count == 0) return;
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
    highlighted.erase(highlighted.begin(), highlighted.begin() + static_cast<std::ptrdiff_t>(count));
    // flights is clamped on its own so this erase stays in range.
    flights.erase(flights.begin(), flights.begin() + static_cast<std::ptrdiff_t>(std::min(count, flights.size())));
    // Shifts the current index with its line: with current 3, DropFirst(2) leaves current 1; with
    // current 1 the line is gone and current becomes -1.
    current = current >= static_cast<int>(count) ? current - static_cast<int>(count) : -1;
    dropped += count;
    ++revision;
}

void ListControl::SetHighlighted(int index, bool on) {
    // An index out of range is ignored and leaves revision unchanged.
    if (index < 0 || index >= static_cast<int>(highlighted.size())) return;
    highlighted[index] = on ? 1 : 0;
    ++revision;
}

std::string ListControl::CurrentText() const { return current >= 0 ? lines[current] : std::string(); }

std::optional<ListedFlight> ListControl::CurrentFlight() const {
    // Checks current against flights rather than lines, so a line past the end of flights gives
    // none instead of reading out of range.
    if (current < 0 || current >= static_cast<int>(flights.size())) return std::nullopt;
    return flights[current];
}

// Sets only what differs from each member's defaults, so a control not named here keeps empty text
// and the design colour, and is visible and enabled.
ScreenModel::ScreenModel() {
    lblListHeaders.text = "FLIGHT    WAYPT  ZULU  FLVL  MACH  FLAGS  NOTES";
    for (ListControl* l : {&List1, &List1Alpha}) l->back = Colour::FromRgb(0x808080);
    listTransfers.back = Colour::FromRgb(0xE0E0E0);
    ListbyTime.back = Colour::FromRgb(0xE0E0E0);
    ListInBound.back = Colour::FromRgb(0x004040);

    lblFrame1.text = " NEW / OCEANIC ";
    chkInbound.text = "INBOUND";
    opt1West.text = "WEST";
    opt1East.text = "EAST";
    cmdNewFlightPlan.text = "OK";
    cmdPositionReport.text = "OK";
    cmdCancelNewFlightPlan.text = "CANCEL";
    cmdViewDelete.text = "DELETE";
    cmdHandoff.text = "Handoff";
    cmdHandoff.toolTip = "Transfer flight data to another controller";
    cmdCallsignQuery.text = "Search";
    cmdCallsignQuery.toolTip = "Search for callsign on VATSI";
    lblMach.toolTip = "Estimate mach with Txxx";
    lblWPT1Z.toolTip = "Click here to prefill position report";
    for (Control* l : {&lblWPT1, &lblWPT1Z, &lblFL, &lblMach, &lblWPT2, &lblWPT2Z, &lblWPT3}) l->text = "^";

    cmdList.text = "FLL";
    cmdViewAlpha.text = "AAL";
    cmdViewTransfers.text = "TQL";
    cmdMap.text = "FDD";
    cmdDelete.text = "DEL";
    cmdNew.text = "NEW";
    Command4.text = "SIM";
    cmdNetwork.text = "NET";
    cmdImportCSV.text = "CSV";
    // What each command does, for a controller new to the console.
    cmdList.toolTip = "FLL - main list: your flights by flight level, 410 down to 290, then the others";
    cmdViewAlpha.toolTip = "AAL - your flights in alphabetical order of callsign";
    cmdViewTransfers.toolTip = "TQL - transfers: flights handed to you (double-click to accept) and flights you "
                               "handed off; red while one waits for you";
    cmdMap.toolTip = "FDD - plot of the oceanic area: flights, data tags and the NAT tracks";
    cmdDelete.toolTip = "DEL - delete the flight chosen in the main list";
    cmdNew.toolTip = "NEW - enter a new oceanic clearance in the flight form";
    Command4.toolTip = "SIM - fill the flight form with a practice flight (OK stores it)";
    cmdNetwork.toolTip = "NET - sign-on panel: connect to the other controllers, hand flights over";
    cmdImportCSV.toolTip = "CSV - add the flights of the strip sheet resources/skua.csv";
    lblListHeaders.toolTip =
        "FLIGHT callsign, WAYPT next point (an inbound flight: its entry point), ZULU estimate there, FLVL level, "
        "MACH Mach number, FLAGS, NOTES.\n"
        "FLAGS, five places, \".\" where nothing is raised:\n"
        "  1 track letter; \"*\" random route or level outside 290-410\n"
        "  2 W or E direction; \"?\" not known\n"
        "  3 i inbound\n"
        "  4 handoff: P waiting for you, r received and accepted, s sent\n"
        "  5 \u00AB in conflict (the probe predicts a loss of separation)\n"
        "\"- - -\" rows end a level; the \"V\" row starts the flights outside 290-410.\n"
        "Double-click a line (or Enter) to open the flight.";
    cmdViewTransfers.back = Colour::InactiveBorder();
    FrameCmds.back = Colour::InactiveBorder();

    frameNetwork.text = "NETWORK";
    listNetworkFacility.SetLines(SignOnFacilities());
    cmdNetworkConnect.text = "Connect";
    shpNetworkStatus.back = Colour::FromRgb(0xFF0000);
    lblPing.text = "0";
    lblNetworkFACID.text = "...";

    frameHandoff.text = "HANDOFF";
    cmdHandoffOK.text = "HANDOFF";
    cmdHandoffOK.toolTip = "Select a controller then click this button";
    cmdHandoffCancel.text = "CANCEL";

    cmdBetaReportSend.text = "Send";
    cmdBetaReportCancel.text = "Cancel";

    mnuFile.text = "File";
    mnuFileSaveSession.text = "Save Session";
    mnuNATS.text = "NATS";
    mnuNATSDownload.text = "Download";
    mnuNATSFDDDisplay.text = "Plot FDD";
    // Plot FDD and View Text start disabled, unlike the other menu entries here.
    mnuNATSFDDDisplay.enabled = false;
    mnuNATSView.text = "View Text";
    mnuNATSView.enabled = false;
    mnuNATSWholeChart.text = "Whole Chart";
    mnuNATSNetworkTraffic.text = "Network Traffic";
    mnuSkuasBeta.text = "Beta Report";
}

// Builds a new vector of pointers into this model on each call; they are valid only while the
// model lives, and list controls appear through their Control base.
std::vector<Control*> ScreenModel::AllControls() {
    return {&Form1, &Frame2, &lblListHeaders, &List1, &List1Alpha, &listTransfers, &txtNATS, &picPlot,
            &Frame1, &lblFrame1, &lblSequence, &txtFlightnum, &txtWPT1, &txtWPT1Z, &txtWPT2, &txtWPT2Z,
            &txtWPT3, &txtFL, &txtMach, &txtTrack, &txtOrigDest, &txtSELCAL, &txtEQPT, &txtFplan, &txtNotes,
            &chkInbound, &opt1West, &opt1East, &lblWPT1, &lblWPT1Z, &lblWPT2, &lblWPT2Z, &lblWPT3, &lblFL,
            &lblMach, &cmdNewFlightPlan, &cmdPositionReport, &cmdCancelNewFlightPlan, &cmdViewDelete,
            &cmdHandoff, &cmdCallsignQuery, &lblHandoffData, &listHistory, &lbl_tmizulu1, &FrameCmds,
            &cmdList, &cmdViewAlpha, &cmdViewTransfers, &cmdMap, &cmdDelete, &cmdNew, &Command4, &cmdNetwork,
            &cmdImportCSV, &ListbyTime, &ListInBound, &txt_scratchpad, &frameNetwork, &txtNetworkName,
            &listNetworkFacility, &listNetworkTrack, &txtNetworkPassword, &txtNetworkServer, &txtNetworkAuth,
            &cmdNetworkConnect, &shpNetworkStatus, &lblPing, &lblNetworkFACID, &txtNetworkData, &frameHandoff,
            &lblHandoff, &listHandoff, &cmdHandoffOK, &cmdHandoffCancel, &frameBetaTesters, &txtBetaReport,
            &cmdBetaReportSend, &cmdBetaReportCancel, &mnuFile, &mnuFileSaveSession, &mnuNATS, &mnuNATSDownload,
            &mnuNATSFDDDisplay, &mnuNATSView, &mnuNATSWholeChart, &mnuNATSNetworkTraffic, &mnuSkuasBeta};
}

Control* ScreenModel::Find(const std::string& name) {
    // Linear search that rebuilds AllControls on each call; returns the first control with the
    // name, or nullptr when none has it.
    for (Control* c : AllControls())
        if (c->name == name) return c;
    return nullptr;
}

}  // namespace skua
