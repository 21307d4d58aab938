#pragma once
// PanelContents: what a panel shows, filled for the current selection. The panel controller
// calls Refill every time it is asked to show the panel, also when the panel is already shown
// or still closing (a world tap on another room, the build list's open button, a reopen during
// the close animation), so a panel never keeps the contents of an earlier selection.

namespace game {

class PanelContents {
public:
    virtual ~PanelContents() = default;
    virtual void Refill() = 0;
};

}  // namespace game
