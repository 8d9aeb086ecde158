#pragma once

#include "platform/form.h"

namespace shell {

class Lecture;

// The title strip across the top of the screen: the open slide's title, the two desktop
// buttons and the hidden key catcher that turns key presses into the presenter's commands.
// Loading it is the program's start-up; unloading it is the shutdown.
class FormMain final : public platform::Form {
public:
    explicit FormMain(Lecture& lecture);

    // Sets the title strip; "" clears it.
    void showMessage(const QString& text);
    bool inputIdle() const { return inputIdle_; }
    int timerInterval() const { return timerInterval_; }

    void onActivate() override;
    void onKeyDown(int vk) override;
    void onControlKeyDown(platform::Control& c, int vk) override;
    void onClick(platform::Control& c) override;

protected:
    void buildLayout(platform::Layout& layout) const override;
    void onLoad() override;
    void onUnload() override;

private:
    // The frame shared by both key handlers: drop the key while a command runs.
    void keyCommand(int vk, bool withArrows);

    Lecture& lecture_;
    bool inputIdle_ = false;
    int timerInterval_ = 0;
};

} // namespace shell
