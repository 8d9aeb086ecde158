#include <gtest/gtest.h>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "platform/twips.h"

using namespace platform;

TEST(WholeTwips, NearestWithTiesToEven)
{
    struct Case {
        double in;
        int out;
    };
    for (const Case& c : {Case{6412.5, 6412}, Case{6413.5, 6414}, Case{0.5, 0}, Case{1.5, 2}, Case{-0.5, 0},
                          Case{-1.5, -2}, Case{2099.9999999999998, 2100}, Case{3383.44, 3383}, Case{3383.6, 3384},
                          Case{-12.49, -12}, Case{1e300, 1000000000}, Case{std::nan(""), 0}})
        EXPECT_EQ(wholeTwips(c.in), c.out) << c.in;
}

TEST(ControlGeometry, EverySetterKeepsWholeTwipsAndLabelsStayOnePixelWide)
{
    Control label(Kind::Label, "lbl");
    label.setWidth(0);
    EXPECT_EQ(label.width(), 15);
    label.setWidth(13.2);
    EXPECT_EQ(label.width(), 15);
    label.setWidth(6412.5);
    EXPECT_EQ(label.width(), 6412);
    label.move(10.5, 11.5, 100.5, 0.4);
    EXPECT_EQ(label.left(), 10);
    EXPECT_EQ(label.top(), 12);
    EXPECT_EQ(label.width(), 100);
    EXPECT_EQ(label.height(), 0);

    Control shape(Kind::Shape, "rect");
    shape.setWidth(0);  // only labels have the one-pixel minimum
    EXPECT_EQ(shape.width(), 0);
    shape.setHeight(-4);
    EXPECT_EQ(shape.height(), 0);

    Control line(Kind::Line, "l");
    line.setEnds(0.5, 1.5, 2.5, 3.5);
    EXPECT_EQ(line.x1(), 0);
    EXPECT_EQ(line.y1(), 2);
    EXPECT_EQ(line.x2(), 2);
    EXPECT_EQ(line.y2(), 4);
}

TEST(Colors, StoredAsAssignedAndResolvedForPainting)
{
    Control c(Kind::Label, "x");
    c.setBackColor(sys::InactiveTitleBar);
    EXPECT_EQ(c.backColor(), 0x80000003u);
    EXPECT_EQ(rgbOf(sys::InactiveTitleBar), (Rgb{122, 150, 223}));
    EXPECT_EQ(rgbOf(sys::Desktop), (Rgb{0, 78, 152}));
    EXPECT_EQ(rgbOf(sys::ActiveBorder), (Rgb{212, 208, 200}));
    EXPECT_EQ(rgbOf(col::Orange), (Rgb{255, 128, 0}));
    EXPECT_EQ(rgbOf(0x004FB9FFu), (Rgb{255, 185, 79}));
}
