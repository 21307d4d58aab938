/*
 * Hands an animator a callback that passes each sprite name to the image while its Ref still
 * resolves.
 */
#include "engine/ui/image_animation.h"

#include "engine/render/animator.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace engine {

void AnimateImage(Animator& animator, Image& image) {
    animator.SetSpriteSink([target = Ref<Image>(image)](const std::string& sprite) {
        if (Image* i = target.Get()) i->SetSprite(sprite);
    });
}

}  // namespace engine
