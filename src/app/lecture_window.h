#pragma once

#include <QWidget>

#include "shell/lecture.h"

namespace app {

// The one full-screen window: paints the screen model, turns Qt input into the lecture's input
// (virtual-key codes, twip points) and closes through the lecture's shutdown.
class LectureWindow final : public QWidget {
public:
    explicit LectureWindow(shell::Lecture& lecture);

    // Paints now if the model changed since the last frame.
    void paintIfChanged();
    // Delivers input; quits the application once the shutdown has run.
    void deliver(const platform::InputEvent& e);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    shell::Lecture& lecture_;
    std::uint64_t paintedRevision_ = ~std::uint64_t(0);
};

} // namespace app
