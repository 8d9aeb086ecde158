#pragma once

// The three charts of the results slide, drawn from the experiment's CSV (data/results, built
// into the program): the mean deviation against a, one curve per iteration count, and the
// improvement of the iteration phase over the traversal phase, one dot per instance against its
// size, for 16 and for 32 iterations. Blue on white, in twips, so they stay crisp at any size.

#include <string>
#include <vector>

#include <QPainter>
#include <QSizeF>
#include <QString>

#include "qap/results.h"

namespace pictures::form20 {

struct ChartData {
    std::vector<qap::results::Curve> curves;  // chart 1
    std::vector<qap::results::Dot> dots16;    // chart 2
    std::vector<qap::results::Dot> dots32;    // chart 3
    QString error;                            // why there is nothing to draw, if so
};

// The charts' figures from the text of a results file. A malformed text gives empty figures and
// the reason in `error` (the chart then says so instead of drawing).
ChartData chartData(const std::string& csvText, const std::string& fileName = "spiral_qaplib.csv");

// The figures of the committed results file, read once.
const ChartData& committedData();
// The committed file's text (from the program's resources).
std::string committedCsv();

// A tick step for a range: 1, 2 or 5 times a power of ten, giving about `ticks` intervals.
double niceStep(double range, int ticks);

void drawDeviationChart(QPainter& p, const QSizeF& size, const ChartData& data);
void drawImprovementChart(QPainter& p, const QSizeF& size, const std::vector<qap::results::Dot>& dots, int iterations,
                          const QString& error = {});

// The slide's three pictures (image1, image2, image3) from the committed file.
void drawImage1(QPainter& p, const QSizeF& size);
void drawImage2(QPainter& p, const QSizeF& size);
void drawImage3(QPainter& p, const QSizeF& size);

} // namespace pictures::form20
