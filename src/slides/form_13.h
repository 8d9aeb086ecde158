#pragma once

#include <cstddef>

#include "slides/slide_form.h"

namespace slides {

// Slide 13: greedy in and greedy out. What the two principles share and how they differ, then
// one weighted graph twice: on the left greedy in colours the cheapest edges that close no cycle
// red, one by one; on the right greedy out deletes the dearest edges whose removal leaves the
// graph connected. Both end with the same spanning tree.
class Form13 final : public SlideForm {
public:
    explicit Form13(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    // The edge at position k of the example graph in the left or the right drawing: its line and
    // its weight's label.
    platform::Control& edgeLine(std::size_t k, bool right) const;
    platform::Control& edgeLabel(std::size_t k, bool right) const;

    Step selectEdge(std::size_t k);
    Step deleteEdge(std::size_t k);
    void showGraphs();
    void hideGraphs();
};

} // namespace slides
