#pragma once

#include <QString>

namespace shell {

// The title strip text of slide n (1..20). Slide 7 has a longer title when previous-slide
// reaches it; every other slide has one title.
QString slideTitle(int n, bool reachedByPrevious = false);

} // namespace shell
