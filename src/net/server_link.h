#pragma once
// The link to the service host shared by the controllers on line: the "NET" sign-on panel,
// the poll clock that uploads the held flights about once a minute, and the handling of
// every sign-on and poll reply (access token, controllers on line, handoffs, version
// notice, forced disconnect).
#include <string>

#include "core/download_port.h"
#include "core/station_context.h"
#include "net/ctl_async_download.h"

namespace skua {

inline constexpr uint32_t kLampSignedOff = 0xFF0000;
inline constexpr uint32_t kLampRequested = 0xFFFF00;
inline constexpr uint32_t kLampSignedOn = 0x00FF00;

// The panel's defaults from the settings: the password box and the server box.
void PrepareSignOnPanel(StationContext& ctx);

// The selected facility, and when a track entry is selected too, a blank and the track.
std::string FormFacilityID(const ScreenModel& s);

// The sign-on (no upload) or poll (with the upload of the held flights) request to
// "clientservice.php", every value percent-encoded.
std::string ClientServiceUrl(const StationContext& ctx, const std::string& facilityId, bool withUpload);

void cmdNetwork_Click(StationContext& ctx);
void cmdNetworkConnect_Click(StationContext& ctx, ctl_AsyncDownload& adlPingServer);

// Every second: the lamp and the panel follow the link's state, and while signed on a
// poll goes out once more than 60 seconds have passed since the poll clock was set.
void TimerServer_Timer(StationContext& ctx, ctl_AsyncDownload& adlPingServer);

// A sign-on or poll reply. The reply is untrusted: lines of any length and number, any
// bytes, are read without harm. A request that failed changes nothing of the link; the
// panel's data box shows why it failed.
void adlPingServer_Finished(StationContext& ctx, const AsyncProperty& prop);
void adlPingServer_Progress(StationContext& ctx);

}  // namespace skua
