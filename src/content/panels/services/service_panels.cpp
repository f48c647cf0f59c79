/*
 * Gathers three registration functions, declared here rather than in the header, behind one call.
 */
#include "content/panels/services/service_panels.h"

namespace gm {

void RegisterServiceCards();
void RegisterServiceScreens();
void RegisterCloudPanel();

void RegisterServicePanels() {
    RegisterServiceCards();
    RegisterServiceScreens();
    RegisterCloudPanel();
}

} // namespace gm
