#pragma once

namespace render {

// Prepares the environment of a Qt program that may run without a desktop session: a private
// runtime directory when the session has none (so Qt does not warn about it), and, when
// `offscreen` is true and no platform is chosen, the offscreen platform. Call it before the
// application object is made.
void prepareQtEnvironment(bool offscreen);

} // namespace render
