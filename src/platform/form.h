#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "platform/control.h"

namespace platform {

class Screen;

// The design table of a form: its controls with their designed properties, in z-order from
// the bottom up (the last control added lies on top). Each adder returns the new control so
// that its look can be set in the same statement.
class Layout {
public:
    Control& label(Name name, int left, int top, int width, int height, const QString& caption = {});
    Control& textBox(Name name, int left, int top, int width, int height, const QString& text = {});
    Control& line(Name name, int x1, int y1, int x2, int y2);
    Control& shape(Name name, ShapeType shape, int left, int top, int width, int height);
    Control& picture(Name name, int left, int top, int width, int height);
    Control& formula(Name name, int left, int top, int width, int height);
    Control& button(Name name, int left, int top, int width, int height, const QString& caption);
    Control& keyCatcher(Name name, int left, int top, int width, int height);

    const std::deque<Control>& controls() const { return controls_; }

private:
    Control& add(Control c);
    std::deque<Control> controls_;
};

// A window holding named controls. Loading builds the controls from the layout table (so every
// property is back at its design value) and runs the load handler; unloading discards them.
// Geometry is kept in whole twips, like a control's.
class Form {
public:
    Form(Screen& screen, QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    Screen& screen() const { return screen_; }

    bool loaded() const { return loaded_; }
    void load();
    void unload();

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The size the window was designed at (a slide's open size).
    int designWidth() const { return design_.width; }
    int designHeight() const { return design_.height; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);

    // The client area: where the controls stand, relative to the window's top-left corner.
    // A borderless window's client area is the whole window.
    bool hasFrame() const { return frame_; }
    int clientLeft() const { return frame_ ? kFrameSide : 0; }
    int clientTop() const { return frame_ ? kFrameTop : 0; }
    int clientWidth() const { return frame_ ? width_ - 2 * kFrameSide : width_; }
    int clientHeight() const { return frame_ ? height_ - kFrameTop - kFrameSide : height_; }
    QString caption() const { return caption_; }

    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor c);

    // Controls in z-order, bottom first; empty while the form is not loaded.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const QString& name, int index = -1) const;
    // The named control; a missing name is a programming error and throws std::out_of_range.
    Control& ctl(const QString& name, int index = -1) const;
    Control& ctl(const char* name, int index = -1) const { return ctl(QString::fromUtf8(name), index); }
    // Every element of a control array, in index order.
    std::vector<Control*> array(const QString& name) const;

    // The designed properties of a control, as the layout table gives them; nullptr while the
    // window is not loaded or for a name it does not have.
    const Control* design(const QString& name, int index = -1) const;

    // The step counter of a slide; windows without one have none.
    virtual std::optional<int> stepValue() const { return std::nullopt; }

    // Event handlers, called by the screen.
    virtual void onActivate() {}
    virtual void onGotFocus() {}
    virtual void onMouseDown() {}
    virtual void onKeyDown(int /*vk*/) {}
    virtual void onControlKeyDown(Control& /*c*/, int /*vk*/) {}
    virtual void onClick(Control& /*c*/) {}

    void controlChanged();
    // Counts changes to what the window shows inside itself (its controls, its colour, a load or
    // an unload), but not to where it stands or how large it is: a window moved or resized
    // shows the same picture, revealed or covered at its edges.
    std::uint64_t contentRevision() const { return contentRevision_; }

    // The control of this window that last held the focus; it takes the focus again when the
    // window is focused.
    Control* activeControl() const { return activeControl_; }
    void setActiveControl(Control* c) { activeControl_ = c; }

protected:
    static constexpr int kFrameSide = 60;
    static constexpr int kFrameTop = 450;

    // The designed window: geometry, colour, frame. Applied at every load.
    void setDesign(int left, int top, int width, int height, OleColor back, bool frame = false,
                   QString caption = {});

    virtual void buildLayout(Layout& layout) const = 0;
    virtual void onLoad() {}
    virtual void onUnload() {}

private:
    Screen& screen_;
    QString name_;
    bool loaded_ = false;
    bool visible_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    OleColor backColor_ = sys::ButtonFace;
    bool frame_ = false;
    QString caption_;
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        OleColor back = sys::ButtonFace;
    } design_;
    std::vector<std::unique_ptr<Control>> controls_;
    Layout layout_;
    Control* activeControl_ = nullptr;
    std::uint64_t contentRevision_ = 0;
};

} // namespace platform
