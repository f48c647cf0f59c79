#include "content/content.h"

namespace gm {

void RegisterContent() {
    // One line for each family of content.
}

} // namespace gm
