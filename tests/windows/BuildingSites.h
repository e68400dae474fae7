#pragma once

// The Kests of the building sent through the Windows build under Wine, known
// to both halves: the host writes their site files and checks what each
// device received, the window's side checks each row.

#include "Presets.h"
#include "SentBytes.h"
#include "Site.h"

#include <QString>

#include <string>

// The n-th Kest's site (from 0): source 1 on another input for each, so
// that a site sent to the wrong Kest shows.
inline kest::Site BuildingSite(int n)
{
    kest::ConfigurationModel m = Preset(kest::Kest8, 1);
    m.sourceRows[0].input.Select(1 + n % 8);
    kest::Site site = kest::SiteFromModel(m);
    site.name = "Kest " + std::to_string(n + 1);
    return site;
}

inline std::vector<kest::FrameBytes> BuildingFrames(int n)
{
    kest::ConfigurationModel m = Preset(kest::Kest8, 1);
    kest::ApplySite(BuildingSite(n), m);
    return kest::SentFrames(m);
}

// Seven Kests on COM1 … COM7: COM6 is no port of the system, COM7 is
// unplugged once it has taken four frames and plugged in again before the
// retry.
inline constexpr int BuildingKests = 7;
inline constexpr int MissingKest = 5;
inline constexpr int UnpluggedKest = 6;
inline constexpr int UnplugAfterFrames = 4;
inline constexpr int BuildingFrameSize = 23;

// Files in the building's folder: the reports of the three sends (to all,
// the retry, a send to all cancelled midway), and the host's word that the
// unplugged Kest is back, written once the first report is there, which the
// window's side waits for before the retry.
inline const char* const FirstReportName = "report.json";
inline const char* const PluggedInAgainName = "plugged-in-again";
inline const char* const RetryReportName = "retried.json";
inline const char* const CancelReportName = "cancelled.json";
