/*
 * Builds one paused sequence in which the darkening and the board's growth run side by side, with
 * callbacks that tie the page's canvas to its playing and rewinding.
 */
#include "game/ui/page_animation.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {

engine::Sequence MakePageSequence(engine::Node& page, engine::Image& bg, engine::Node& board,
                                  PageRewind rewind) {
    // The callbacks outlive this call, so they hold Refs and test them on each run.
    engine::Ref<engine::Canvas> canvas(page.GetComponent<engine::Canvas>());
    engine::Ref<engine::Node> pageRef(page);
    engine::Sequence seq = engine::CreateSequence(page);
    // Both tweens are inserted at 0 and last 0.4 s; the interval prepended after them shifts both
    // to 0.1 to 0.5 s.
    seq.Insert(0, engine::Fade(bg, 0.5f, kPageTime))
        .Insert(0, engine::Scale(board, 1, kPageTime).SetEase(engine::Ease::OutBack))
        .PrependInterval(kPageDelay)  // so the page waits on every play and hides after it
        .SetAutoKill(false)
        .SetUpdate(true)
        .OnPlay([canvas] {
            if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
        })
        .OnRewind([canvas, pageRef, rewind] {
            if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
            engine::Node* p = pageRef.Get();
            if (p && rewind == PageRewind::kHidePage) p->SetActive(false);
        })
        .Pause();
    return seq;
}

}  // namespace game
