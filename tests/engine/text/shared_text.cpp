/*
 * Builds the TextSystem on the first call; later calls share it.
 */
#include "shared_text.h"

namespace engine {

TextSystem& SharedText() {
    static TextSystem text;
    return text;
}

}  // namespace engine
