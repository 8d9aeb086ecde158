// The presenter console's lines about the open slide: its number, its title, its step and the
// name of the row the step stands at.
#include <gtest/gtest.h>

#include "app/console_window.h"
#include "lecture_fixture.h"

class ConsoleLines : public LectureTest {
protected:
    QString lines() { return app::ConsoleWindow::slideLines(lecture); }
    void stepTo(int n, int k)
    {
        while (slide(n).step() < k) nextStep();
        while (slide(n).step() > k) previousStep();
    }
};

TEST_F(ConsoleLines, ShowTheStepAndWhatItShows)
{
    EXPECT_EQ(lines(), "καμία ανοιχτή διαφάνεια\n");

    // Slide 1 opens below its first row: the step, and no name.
    open(1);
    const QString head = QStringLiteral("Διαφάνεια 1 από 20\n") + title() + u'\n';
    EXPECT_EQ(lines(), head + "βήμα -2 από 5\n");
    nextStep();
    EXPECT_EQ(lines(), head + "βήμα -1 από 5\nο ορισμός του QAP\n");

    // Greedy in's first choice, then one step back to both drawings.
    closeSlide(1);
    open(13);
    stepTo(13, 5);
    EXPECT_TRUE(lines().endsWith("βήμα 5 από 13\nαπληστία εισόδου επιλέγει το 1\n")) << lines().toStdString();
    previousStep();
    EXPECT_TRUE(lines().endsWith("βήμα 4 από 13\nο γράφος δύο φορές\n")) << lines().toStdString();
    // The last value runs nothing and has no row: no name.
    stepTo(13, 13);
    EXPECT_TRUE(lines().endsWith("βήμα 13 από 13\n")) << lines().toStdString();
}
