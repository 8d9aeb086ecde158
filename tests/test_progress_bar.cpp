// The progress bar of every slide, step by step: its width after each next-step from the opened
// slide to one past its last value, then after each previous-step down to one past its floor.
// A slide joins by adding its row.
#include <gtest/gtest.h>

#include <algorithm>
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
    // Nine steps of 1125 from the reset width, ending one pixel beyond the indicator.
    {9, 15, {1140, 2265, 3390, 4515, 5640, 6765, 7890, 9015, 10140, 10140, 10140},
     {10140, 9015, 7890, 6765, 5640, 4515, 3390, 2265, 1140, 15, 15, 15}},
    // Back to 1 sets 2000, 15 short of where step 1 left the bar.
    {10, 15, {2015, 5860, 6860, 7860, 8360, 9360, 10125, 10125, 10125},
     {10125, 9360, 8360, 7860, 6860, 5860, 2000, 15, 15, 15}},
    // Back to 2 sets 4000, 15 short, and the step back to 1 narrows from there.
    {11, 15, {2015, 4015, 7115, 9115, 10125, 10125, 10125}, {10125, 9115, 7115, 4000, 2000, 15, 15, 15}},
    // The three words end 16 past the full width of 10125.
    {12, 15, {1015, 2015, 3015, 4015, 5015, 6015, 7015, 8015, 9015, 10015, 10057, 10099, 10141, 10141, 10141},
     {10141, 10099, 10057, 10015, 9015, 8015, 7015, 6015, 5015, 4015, 3015, 2015, 1015, 15, 15, 15}},
    // The bar ends 18 past the full width.
    {13, 15, {1515, 3015, 4515, 6015, 6531, 7047, 7563, 8079, 8595, 9111, 9627, 10143, 10143, 10143},
     {10143, 9627, 9111, 8595, 8079, 7563, 7047, 6531, 6015, 4515, 3015, 1515, 15, 15, 15}},
    // Shares of 675, glides of 100 x 7, reveals of 81 x 8, and 10236 at the end (past the
    // indicator, under the footer). Every way back takes off its share: the two reveals 675 at
    // once, 27 more than they added, so below step 15 the bar comes back 27 narrower, below 11 54.
    {14, 15, {690, 1365, 2040, 2715, 3415, 4115, 4815, 5515, 6215, 6915, 7563, 8238, 8913, 9588, 10236, 10236, 10236},
     {10236, 9561, 8886, 8211, 7536, 6861, 6161, 5461, 4761, 4061, 3361, 2661, 1986, 1311, 636, 15, 15, 15}},
    // Step 1 adds 15 a cell; 2-4, 8, 9 and 12-22 add 500; 23 adds 895; 5-7, 10, 11 nothing.
    {15, 15, {1230, 1730, 2230, 2730, 2730, 2730, 2730, 3230, 3730, 3730, 3730, 4230, 4730,
              5230, 5730, 6230, 6730, 7230, 7730, 8230, 8730, 9230, 10125, 10125, 10125},
     {10125, 9230, 8730, 8230, 7730, 7230, 6730, 6230, 5730, 5230, 4730, 4230, 3730,
      3730, 3730, 3230, 2730, 2730, 2730, 2730, 2230, 1730, 1230, 15, 15, 15}},
    // 81 cells of 35, five sentences and the lift of 1000 each, the properties 1270.
    {16, 15, {2850, 3850, 4850, 5850, 6850, 7850, 8850, 10120, 10120, 10120},
     {10120, 8850, 7850, 6850, 5850, 4850, 3850, 2850, 15, 15, 15}},
    // Step 21 adds 156.66 three times, each sum stored as whole twips: 9815, 9972, 10129.
    {17, 15, {515, 1435, 2395, 2795, 3431, 3581, 3671, 4071, 4591, 5133, 5633, 5833,
              5953, 6553, 7808, 8308, 8933, 9558, 9608, 9658, 10129, 10129, 10129},
     {10129, 9658, 9608, 9558, 8933, 8308, 7808, 6553, 5953, 5833, 5633, 5133,
      4591, 4071, 3671, 3581, 3431, 2795, 2395, 1435, 515, 15, 15, 15}},
    // Back to 2 from 3 takes 150 of the 250 (990), and the first two fixing steps' ways back (to
    // 18 and 20) take 25 more than they added; their numbering steps' ways back take nothing.
    {18, 15, {390,  890,  1140, 1520, 1920, 2320, 2695, 2785, 2973, 3093, 3318, 3526, 3901, 4301, 4736, 5236, 7036,
              7061, 7261, 7286, 7436, 7436, 7561, 7561, 7636, 7636, 7756, 8341, 8941, 9526, 10126, 10126, 10126},
     {10126, 9526, 8941, 8341, 7756, 7636, 7636, 7561, 7561, 7436, 7436, 7261, 7261, 7036, 7036, 5236, 4736,
      4301,  3901, 3526, 3318, 3093, 2973, 2785, 2695, 2320, 1920, 1520, 1140, 990,  390,  15,   15,   15}},
    // Step 17 reaches 5220. Walking back from the end, the ways back to 4, 7, 16, 18 and 23 set
    // a width 15 wider than the forward pass left, the way back to 17 sets 5235 and narrows it
    // by the nine cells of the random greedy grid to 5100, and the ways back in between
    // subtract from those widths; the way back to 2 sets 805 again.
    {19, 15, {355,  805,  1495, 1765, 2050, 2185, 2320, 2500, 2800, 3100, 3500, 3900, 4300,
              4600, 4900, 5050, 5220, 5895, 6085, 6175, 6265, 6355, 9055, 10111, 10111, 10111},
     {10111, 9070, 6370, 6280, 6190, 6100, 5910, 5100, 5065, 4915, 4615, 4315, 3915, 3515,
      3115,  2815, 2515, 2335, 2200, 2065, 1780, 1510, 805,  355,  15,   15,   15}},
    // Each way back sets (or, for the chart, narrows to) the width the forward pass had reached.
    {20, 15, {1040, 2865, 4190, 5790, 6865, 7365, 9315, 10125, 10125, 10125},
     {10125, 9315, 7365, 6865, 5790, 4190, 2865, 1040, 15, 15, 15}},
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
    // Each step lands on its number: start + 1 ... last, then last again; last - 1 ... floor,
    // then floor again.
    for (std::size_t i = 0; i < row.forward.size(); ++i) {
        nextStep();
        const int k = std::min(spec.start + 1 + int(i), int(spec.last));
        ASSERT_EQ(s.step(), k) << "next-step " << i + 1;
        EXPECT_EQ(bar(), row.forward[i]) << "forward to " << k;
    }
    for (std::size_t i = 0; i < row.back.size(); ++i) {
        previousStep();
        const int k = std::max(spec.last - 1 - int(i), int(spec.floor));
        ASSERT_EQ(s.step(), k) << "previous-step " << i + 1;
        EXPECT_EQ(bar(), row.back[i]) << "back to " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Slides, ProgressBar, ::testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<BarRow>& i) { return "slide" + std::to_string(i.param.slide); });
