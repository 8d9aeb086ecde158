#pragma once

#include "platform/form.h"

namespace shell {

// The closing banner after the last slide.
class FormThanks final : public platform::Form {
public:
    explicit FormThanks(platform::Screen& screen);

protected:
    void buildLayout(platform::Layout& layout) const override;
};

} // namespace shell
