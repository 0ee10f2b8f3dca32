// The opaque identity of whatever a timed call or a tween belongs to (usually an object's address).
#pragma once

namespace eng {

// Never dereferenced: it only groups calls and tweens so they can be cancelled per owner.
using Key = const void*;

}  // namespace eng
