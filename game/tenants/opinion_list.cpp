/*
 * Lays out the active entries from the top down, sizes the content to fit them and shows the note
 * only when there are none.
 */
#include "game/tenants/opinion_list.h"

#include "engine/scene/node.h"

namespace game {

void OpinionList::CheckWiring(WiringCheck& check) const {
    check.Need(emptyNote, "OpinionList.emptyNote");
    if (!GetNode().HasRect()) check.Missing("OpinionList on a node without a rectangle");
}

void OpinionList::Stack() {
    engine::Node& content = GetNode();
    float top = padding;
    int entries = 0;
    for (int i = 0; i < content.ChildCount(); ++i) {
        engine::Node& entry = *content.Child(i);
        if (!entry.ActiveSelf() || !entry.HasRect()) continue;
        const float height = entry.RectSize().y;
        const float pivotFromTop = (1 - entry.Rect().pivot.y) * height;
        entry.SetAnchoredPosition({entry.AnchoredPosition().x, -(top + pivotFromTop)});
        top += height + spacing;
        ++entries;
    }
    // With padding 10, spacing 5 and heights 40 and 60, top ends at 120; dropping the last spacing
    // and adding the padding gives 125.
    const float height = entries == 0 ? 0 : top - spacing + padding;
    content.SetSizeDelta({content.SizeDelta().x, height});
    if (engine::Node* note = emptyNote.Get()) note->SetActive(entries == 0);
}

}  // namespace game
