#pragma once
// Services: the engine's shared facilities, reached from any component through
// GetServices(). The app and the test harness fill them; a test swaps any of them.
// Each pointer may be null where a configuration has no such facility (no window, no sound).

namespace engine {

class WallClock;
class Random;
class PreferenceStore;
class SaveStore;
class ContentLibrary;
class TemplateLibrary;
class Localization;
class TweenManager;
class Audio;
class Input;
class Renderer;
class SpriteLibrary;
class TextSystem;
class Network;
class AdSdk;

struct Services {
    WallClock* clock = nullptr;            // "now", UTC and local
    Random* random = nullptr;              // the one seedable generator
    PreferenceStore* prefs = nullptr;      // ints, floats, strings by key
    SaveStore* save = nullptr;             // arrays, lists and records by key
    ContentLibrary* content = nullptr;     // data assets by resource name
    TemplateLibrary* templates = nullptr;  // node-tree builders by name
    Localization* localization = nullptr;  // current language and translation tables
    TweenManager* tweens = nullptr;        // every running tween and sequence
    Audio* audio = nullptr;                // music and effects
    Input* input = nullptr;                // pointer, touches, keys, interface hit test
    Renderer* renderer = nullptr;          // drawing; also screen size for layout
    SpriteLibrary* sprites = nullptr;      // sprite sizes and pivots (textures when drawing)
    TextSystem* text = nullptr;            // fonts and text layout (measuring needs no window)
    Network* network = nullptr;            // reachability
    AdSdk* ads = nullptr;                  // the advertising SDK
};

}  // namespace engine
