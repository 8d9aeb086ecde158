#pragma once

#include <functional>

#include <QWidget>

#include "render/layers.h"
#include "shell/lecture.h"

namespace app {

// The one full-screen window: paints the screen model, turns Qt input into the lecture's input
// (virtual-key codes, twip points) and closes through the lecture's shutdown. It paints through
// layers (one image per lecture window, composed), and repaints only the pixels that changed.
class LectureWindow final : public QWidget {
public:
    explicit LectureWindow(shell::Lecture& lecture);

    // Paints now if the model changed since the last frame.
    void paintIfChanged();
    // Delivers input; quits the application once the shutdown has run.
    void deliver(const platform::InputEvent& e);
    // Told of every key and press the presenter gives this window.
    void setInputObserver(std::function<void()> f) { inputObserver_ = std::move(f); }
    // Run whenever this window checks for a frame to paint (a second view of the same model).
    void setPaintFollower(std::function<void()> f) { paintFollower_ = std::move(f); }
    // Run once, after the first frame is painted.
    void setFirstFrameObserver(std::function<void()> f) { firstFrameObserver_ = std::move(f); }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QSize deviceSize() const;
    // Brings the thumbnails' images to their design size, one per pass of the event loop while
    // no command runs, so that a zoom has nothing to paint.
    void prepareWhenIdle();
    QRegion toDevice(const QRegion& r) const;
    QRegion toLogical(const QRegion& r) const;

    shell::Lecture& lecture_;
    render::Layers layers_;
    std::uint64_t paintedRevision_ = ~std::uint64_t(0);
    std::function<void()> inputObserver_;
    std::function<void()> paintFollower_;
    std::function<void()> firstFrameObserver_;
    bool idleWorkQueued_ = false;
};

} // namespace app
