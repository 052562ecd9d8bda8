#pragma once
// The client of the video-advert volume extension: setVolume passes the number on where the
// operating-system description contains "Windows", "Mac", "Linux" or "iPhone".
#include "ane/admobsetvolume/_AdmobSetVolume.h"

namespace ane {

class AdmobSetVolume : public _AdmobSetVolume {
public:
    AdmobSetVolume() = default;

    // Nothing where the extension is missing or the system is another one.
    void setVolume(double volume);

protected:
    // Status events are read and not acted on.
    void onStatus(const std::string& code, const std::string& level) override;
};

}  // namespace ane
