/*
 * Counts open panels, balanced because the scene disables only components it enabled.
 */
#include "engine/scene/ModalPanel.h"

#include "engine/scene/Scene.h"

namespace fm {

void ModalPanel::OnEnable() {
    ++scene().eventSystem()._openModals;
}

void ModalPanel::OnDisable() {
    --scene().eventSystem()._openModals;
}

} // namespace fm
