/*
 * Remembers the camera roll constructed last; destroying an older one leaves the newer one in
 * place.
 */
#include "runtime/native/CameraRoll.h"

namespace rt::native {

namespace {
CameraRoll* currentRoll = nullptr;
}

CameraRoll::CameraRoll() { currentRoll = this; }

CameraRoll::~CameraRoll() {
    if (currentRoll == this) currentRoll = nullptr;
}

CameraRoll* CameraRoll::current() { return currentRoll; }

}  // namespace rt::native
