// Scrolls a container of rows behind a mask: by dragging the rows, by dragging the bar, or by holding the track. It
// listens only while it is on the stage.
#pragma once

#include "display/Container.h"
#include "display/Shape.h"

namespace marrowick::halvix {

class HalvixScrollbar : public Container {
public:
    static constexpr double kWidth = 12;

    // Both must last as long as the scrollbar is on the stage.
    HalvixScrollbar(Container& rows, const DisplayObject& mask);

    // Measures the content again, and puts the bar at the top.
    void setup(Container& rows, const DisplayObject& mask);

private:
    enum class Grip { None, Content, Bar, Track };

    void AddedToStage() override;
    void RemovedFromStage() override;

    void Press(Grip grip);
    void Drag();
    void Release();
    void Step();
    void scrollBar(double y);
    void scrollContent(double y);
    // From the top of the bar's range.
    double PointerY() const;

    Container* content = nullptr;
    Container& barBackground = AddChild(std::make_shared<Container>());
    Container& barContainer = AddChild(std::make_shared<Container>());
    Container& bar = barContainer.AddChild(std::make_shared<Container>());
    Shape& m_track = barBackground.AddChild(std::make_shared<Shape>());
    Shape& m_barFace = bar.AddChild(std::make_shared<Shape>());
    Shape& barTint = bar.AddChild(std::make_shared<Shape>());

    // The bar's y runs from 0 to barMax while the content's runs from 0 to -contentMax.
    double barMax = 0;
    double contentMax = 0;

    Grip m_grip = Grip::None;
    double initialY = 0;
    double initialBarY = 0;
    double initialContentY = 0;

    bool m_darkening = false;
    int m_tintPercent = 0;
};

}  // namespace marrowick::halvix
