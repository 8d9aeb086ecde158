// The progress bar of every slide, step by step: its width after each next-step from the opened
// slide to one past its last value, then after each previous-step down to one past its floor.
// A slide joins by adding its row.
#include <gtest/gtest.h>

#include <vector>

#include "lecture_fixture.h"

namespace {

struct BarRow {
    int slide;
    int opened;                // the width when the slide opens
    std::vector<int> forward;  // after each next-step: start + 1 ... last, then once more at last
    std::vector<int> back;     // after each previous-step: last - 1 ... floor, then once more at floor
};

void PrintTo(const BarRow& row, std::ostream* os)
{
    *os << "slide " << row.slide;
}

// Slide 4's forty steps: 2140 + 200 k after step k, 15 before the first.
BarRow slide4()
{
    const auto at = [](int k) { return k < 0 ? 15 : 2140 + 200 * k; };
    BarRow row{4, 15, {}, {}};
    for (int k = 0; k <= 40; ++k) row.forward.push_back(at(k));
    row.forward.push_back(at(40));
    for (int k = 39; k >= -1; --k) row.back.push_back(at(k));
    row.back.push_back(at(-1));
    return row;
}

const std::vector<BarRow> kRows = {
    {1, 15, {1687, 3375, 5063, 6751, 8439, 10127, 10127, 10127}, {10127, 8439, 6751, 5063, 3375, 3375, 3375}},
    // The bar stands at its design width until the typing starts, and the reset keeps it.
    {2, 10125, {10121, 10121, 10121}, {10121, 10121, 10121, 10121}},
    {3, 15, {15, 1654, 4928, 6412, 7526, 10125, 10125, 10125}, {10125, 7526, 6412, 4928, 1654, 15, 15, 15}},
    slide4(),
    // Back to 1 shows 2000, not the 2763 the typing reached.
    {5, 15, {2763, 5000, 5000, 8125, 10123, 10123, 10123}, {10123, 8125, 5000, 5000, 2000, 15, 15}},
    {6, 15, {15, 833, 833, 2528, 3361, 4561, 5761, 5911, 6061, 7261, 8461, 8611, 9411, 9561, 10125, 10125, 10125},
     {10125, 9561, 9411, 8611, 8461, 7261, 6061, 5911, 5761, 4561, 3361, 2528, 833, 833, 15, 15, 15, 15}},
    {7, 15, {1015, 2015, 5215, 6215, 7715, 10125, 10125, 10125}, {10125, 7715, 6215, 5215, 2015, 1015, 15, 15, 15}},
    // Back to 1 sets 2500, 15 short of where step 1 left the bar.
    {8, 15, {2515, 4405, 6905, 10125, 10125, 10125}, {10125, 6905, 4405, 2500, 15, 15, 15}},
};

class ProgressBar : public LectureTest, public ::testing::WithParamInterface<BarRow> {};

} // namespace

TEST_P(ProgressBar, WidthAfterEveryStepForwardAndBack)
{
    const BarRow& row = GetParam();
    open(row.slide);
    slides::SlideForm& s = slide(row.slide);
    const slides::SlideSpec& spec = s.spec();
    const auto bar = [&] { return s.ctl("lbl_progress_bar").width(); };
    ASSERT_EQ(row.forward.size(), std::size_t(spec.last - spec.start + 1)) << "one width per next-step, and one past the last";
    ASSERT_EQ(row.back.size(), std::size_t(spec.last - spec.floor + 1)) << "one width per previous-step, and one past the floor";
    EXPECT_EQ(bar(), row.opened) << "opened";
    for (std::size_t i = 0; i < row.forward.size(); ++i) {
        nextStep();
        EXPECT_EQ(bar(), row.forward[i]) << "forward to " << s.step();
    }
    for (std::size_t i = 0; i < row.back.size(); ++i) {
        previousStep();
        EXPECT_EQ(bar(), row.back[i]) << "back to " << s.step();
    }
}

INSTANTIATE_TEST_SUITE_P(Slides, ProgressBar, ::testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<BarRow>& i) { return "slide" + std::to_string(i.param.slide); });
