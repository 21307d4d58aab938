#pragma once
// Lets an Animator play its frames on an interface Image (it drives a world SpriteRenderer by
// itself).

namespace engine {

class Animator;
class Image;

// The animator's frames become the image's sprite; does nothing once the image is destroyed.
void AnimateImage(Animator& animator, Image& image);

}  // namespace engine
