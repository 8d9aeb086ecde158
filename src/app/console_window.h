#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "app/lecture_window.h"
#include "shell/lecture.h"

namespace app {

// The presenter's console, a second window: the live lecture drawn small (the same model painted
// a second time), the open slide's number, title and step, the clock and the time since the first
// key, and a strip of the twenty slides with the open one marked. Keys and clicks here go to the
// lecture exactly as in its own window; closing the console leaves the lecture running.
class ConsoleWindow final : public QWidget {
public:
    ConsoleWindow(shell::Lecture& lecture, LectureWindow& window);

    // Paints now if the model changed since the last frame.
    void paintIfChanged();
    // A key or a press reached the lecture: the first one starts the elapsed time.
    void inputSeen();

    // Where things stand in the window (pixels), for painting and for hit-testing clicks.
    QRectF viewRect() const;
    QRectF stripCell(int n) const;

    // The lines about the open slide: its number, its title, its step and what the step shows;
    // or that no slide is open.
    static QString slideLines(shell::Lecture& lecture);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString statusLines() const;

    shell::Lecture& lecture_;
    LectureWindow& window_;
    QElapsedTimer sinceFirstKey_;
    QTimer clock_;
    std::uint64_t paintedRevision_ = ~std::uint64_t(0);
};

} // namespace app
