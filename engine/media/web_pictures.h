// Web build only: whether the browser is still drawing pictures that are wanted now (a new scene's
// first frame waits for them).
#pragma once

namespace eng {
bool webPicturesPending();
}
