#pragma once
// Practice traffic: a random but plausible oceanic flight on one of ten built-in NAT
// tracks, for training without live traffic.
#include <array>
#include <string>
#include <string_view>

#include "core/ports.h"

namespace skua {

// Track letter, then its fixes. A to E are westbound, V to Z eastbound. The four-digit
// words are coordinate fixes (latitude north, longitude west).
inline constexpr std::array<std::string_view, 10> kPracticeTracks{
    "A ERAKA 6020 6130 6140 6050 MOATT LOMTA",
    "B GOMUP 5920 6030 6040 5850 PORGY HO",
    "C SUNOT 5820 5930 5940 5750 LOACH FOXXE",
    "D PIKIL 5720 5830 5840 5650 SCROD VALIE",
    "E RESNO 5620 5730 5740 5550 OYSTR STEAM",
    "V CYMON DENDU 5150 5340 5530 5520 RESNO NETKI",
    "W YQX KOBEV 5050 5240 5430 5420 DOGAL BEXET",
    "X VIXUN LOGSU 4950 5140 5330 5320 MALOT GISTI",
    "Y YYT NOVEP 4850 5040 5230 5220 LIMRI XETBO",
    "Z COLOR RONPO 4750 4940 5130 5120 DINIM ELSOX",
};

inline constexpr std::array<std::string_view, 12> kPracticeAirlines{
    "DAL", "COA", "VIR", "DLH", "AAL", "AWE", "UAL", "FDX", "BAW", "UPS", "ACA", "KLM",
};

// What the generator puts into the flight form, before the times.
struct PracticeFlight {
    std::string Flightnum;  // airline and number 0..999, "DAL457"
    std::string Track;      // the track letter
    std::string Fplan;      // the track's fixes
    bool east = false;      // tracks V to Z
    std::string WPT1, WPT2, WPT3;  // three consecutive fixes of the track, from its third on
    std::string Mach;       // "72" to "87"
    std::string FL;         // "290" to "400" in steps of 10
};

// Six draws, in this order: airline, flight number, track, position along the track,
// Mach, level.
PracticeFlight DrawPracticeFlight(RandomSource& random);

}  // namespace skua
