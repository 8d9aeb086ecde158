#pragma once

#include <functional>

#include "platform/form.h"
#include "platform/screen.h"

// A full-screen window whose controls a test lays out, loaded and shown on the given screen.
class Sheet final : public platform::Form {
public:
    Sheet(platform::Screen& s, platform::OleColor back, std::function<void(platform::Layout&)> layout)
        : Form(s, "sheet"), layout_(std::move(layout))
    {
        setDesign(0, 0, 15360, 11520, back);
        load();
        show();
    }

protected:
    void buildLayout(platform::Layout& L) const override { layout_(L); }

private:
    std::function<void(platform::Layout&)> layout_;
};
