/*
 * Builds and runs a form's controls. A Layout collects prototype controls made by factory calls.
 * load() fills a fresh Layout through buildLayout and copies every prototype into a heap Control
 * that the form owns and that points back to the form. Every visible change raises
 * contentRevision_ and/or touches the Screen, so the screen repaints. unload() discards the live
 * controls. find, ctl, array and design look controls up by name and index.
 */
#include "platform/form.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/screen.h"
#include "platform/twips.h"

namespace platform {

Control& Layout::add(Control c)
{
    controls_.push_back(std::move(c));
    return controls_.back();
}

// Each factory builds a detached control with the kind's defaults, then sets geometry, then text.
// Because it has no owner yet, none of these steps notify anything.
Control& Layout::label(Name name, int left, int top, int width, int height, const QString& caption)
{
    Control c(Kind::Label, std::move(name));
    c.move(left, top, width, height);
    c.setText(caption);
    return add(std::move(c));
}

Control& Layout::textBox(Name name, int left, int top, int width, int height, const QString& text)
{
    Control c(Kind::TextBox, std::move(name));
    c.move(left, top, width, height);
    c.setText(text);
    return add(std::move(c));
}

Control& Layout::line(Name name, int x1, int y1, int x2, int y2)
{
    Control c(Kind::Line, std::move(name));
    c.setEnds(x1, y1, x2, y2);
    return add(std::move(c));
}

// The outline type is set before the geometry. The order does not matter here, since nothing is
// notified on a detached control.
Control& Layout::shape(Name name, ShapeType shape, int left, int top, int width, int height)
{
    Control c(Kind::Shape, std::move(name));
    c.setShape(shape);
    c.move(left, top, width, height);
    return add(std::move(c));
}

Control& Layout::picture(Name name, int left, int top, int width, int height)
{
    Control c(Kind::Picture, std::move(name));
    c.move(left, top, width, height);
    return add(std::move(c));
}

Control& Layout::formula(Name name, int left, int top, int width, int height)
{
    Control c(Kind::Formula, std::move(name));
    c.move(left, top, width, height);
    return add(std::move(c));
}

Control& Layout::button(Name name, int left, int top, int width, int height, const QString& caption)
{
    Control c(Kind::Button, std::move(name));
    c.move(left, top, width, height);
    c.setText(caption);
    return add(std::move(c));
}

Control& Layout::keyCatcher(Name name, int left, int top, int width, int height)
{
    Control c(Kind::KeyCatcher, std::move(name));
    c.move(left, top, width, height);
    return add(std::move(c));
}

// The form registers itself with the screen as soon as it is constructed, so the screen must
// outlive it.
Form::Form(Screen& screen, QString name) : screen_(screen), name_(std::move(name))
{
    screen_.addWindow(*this);
}

Form::~Form() = default;

void Form::setDesign(int left, int top, int width, int height, OleColor back, bool frame, QString caption)
{
    design_ = {left, top, width, height, back};
    frame_ = frame;
    caption_ = std::move(caption);
}

// A second load is a no-op. Each real load rebuilds the layout from scratch, so nothing from an
// earlier load carries over. The controls and the form geometry are complete before windowLoaded
// and onLoad run, so both see the full set. A loaded form starts hidden.
void Form::load()
{
    if (loaded_) return;
    layout_ = Layout();
    buildLayout(layout_);
    controls_.clear();
    activeControl_ = nullptr;
    controls_.reserve(layout_.controls().size());
    for (const Control& proto : layout_.controls()) {
        auto c = std::make_unique<Control>(proto);
        c->owner_ = this;
        controls_.push_back(std::move(c));
    }
    left_ = design_.left;
    top_ = design_.top;
    width_ = design_.width;
    height_ = design_.height;
    backColor_ = design_.back;
    visible_ = false;
    loaded_ = true;
    ++contentRevision_;
    screen_.windowLoaded(*this);
    onLoad();
}

// onUnload still sees every control. The screen is told before the controls are destroyed. Any
// Control pointer obtained from find, ctl or array is dangling afterwards.
void Form::unload()
{
    if (!loaded_) return;
    onUnload();
    screen_.windowUnloading(*this);
    activeControl_ = nullptr;
    controls_.clear();
    loaded_ = false;
    visible_ = false;
    ++contentRevision_;
    screen_.touch();
}

// Showing an unloaded form loads it first, and load leaves it hidden so the visibility change
// below still happens. Hiding never loads.
void Form::setVisible(bool v)
{
    if (v && !loaded_) load();  // showing a window loads it, as the toolkit did
    if (visible_ != v) {
        visible_ = v;
        screen_.touch();
    }
}

namespace {
// The field is written and the screen touched only when the rounded value differs. Unlike
// setBackColor, this does not raise contentRevision_.
void setWhole(int& field, double v, Screen& s)
{
    const int w = wholeTwips(v);
    if (field != w) {
        field = w;
        s.touch();
    }
}
} // namespace

void Form::setLeft(double v) { setWhole(left_, v, screen_); }
void Form::setTop(double v) { setWhole(top_, v, screen_); }
// A negative width or height is clamped to 0 before it is rounded.
void Form::setWidth(double v) { setWhole(width_, std::max(0.0, v), screen_); }
void Form::setHeight(double v) { setWhole(height_, std::max(0.0, v), screen_); }

void Form::setBackColor(OleColor c)
{
    if (backColor_ != c) {
        backColor_ = c;
        ++contentRevision_;
        screen_.touch();
    }
}

// This is a linear search that needs the name and the index to match exactly. A plain name uses
// index -1, so it never matches an element of a control array with that base name.
Control* Form::find(const QString& name, int index) const
{
    for (const auto& c : controls_)
        if (c->index() == index && c->name() == name) return c.get();
    return nullptr;
}

// When nothing matches, this throws std::out_of_range with a text such as "form: no control dot(3)
// (not loaded)". The "(not loaded)" part is added only when the form is unloaded.
Control& Form::ctl(const QString& name, int index) const
{
    if (Control* c = find(name, index)) return *c;
    const QString what = Name(name, index).display();
    QString why = name_ + QStringLiteral(": no control ") + what;
    if (!loaded_) why += QStringLiteral(" (not loaded)");
    throw std::out_of_range(why.toStdString());
}

// This returns the prototype exactly as buildLayout left it, unaffected by later changes. It
// returns nullptr when the form is not loaded, even though layout_ survives an unload.
const Control* Form::design(const QString& name, int index) const
{
    if (!loaded_) return nullptr;
    for (const Control& c : layout_.controls())
        if (c.index() == index && c.name() == name) return &c;
    return nullptr;
}

// The std::map orders the elements by index and skips gaps. dot(5), dot(0), dot(2) come back as
// dot(0), dot(2), dot(5). If two controls share an index, the later one replaces the earlier.
std::vector<Control*> Form::array(const QString& name) const
{
    std::map<int, Control*> byIndex;
    for (const auto& c : controls_)
        if (c->index() >= 0 && c->name() == name) byIndex[c->index()] = c.get();
    std::vector<Control*> out;
    for (auto& [i, c] : byIndex) out.push_back(c);
    return out;
}

// Each owned control's changed() lands here, so every real property change both raises the
// revision and touches the screen.
void Form::controlChanged()
{
    ++contentRevision_;
    screen_.touch();
}

} // namespace platform
