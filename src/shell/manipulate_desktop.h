#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// Hides and shows the desktop icons. The real desktop lives with the program's window; tests
// and the probe use the recording desktop below.
class ManipulateDesktop {
public:
    virtual ~ManipulateDesktop() = default;
    virtual void hideDesktopIcons() = 0;
    virtual void showDesktopIcons() = 0;
    // Whether the icons are hidden as far as this program knows.
    virtual bool iconsHidden() const = 0;
};

class RecordingDesktop final : public ManipulateDesktop {
public:
    void hideDesktopIcons() override
    {
        hidden_ = true;
        calls_ << QStringLiteral("hide");
    }
    void showDesktopIcons() override
    {
        hidden_ = false;
        calls_ << QStringLiteral("show");
    }
    bool iconsHidden() const override { return hidden_; }
    const QStringList& calls() const { return calls_; }

private:
    bool hidden_ = false;
    QStringList calls_;
};

} // namespace shell
