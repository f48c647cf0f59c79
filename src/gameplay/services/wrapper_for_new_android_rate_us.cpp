#include "gameplay/services/wrapper_for_new_android_rate_us.h"

namespace gm {

WrapperForNewAndroidRateUs& WrapperForNewAndroidRateUs::instance() {
    return Node::Create("ReviewManager").Add<WrapperForNewAndroidRateUs>();
}

void WrapperForNewAndroidRateUs::Show() {
    Unbuilt("WrapperForNewAndroidRateUs::Show");
}

} // namespace gm
