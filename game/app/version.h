// The game's version string, sent with analytics events and shown in the options window.
#pragma once
namespace mw {
extern const char* kGameVersion;
}
