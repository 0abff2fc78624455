/*
 * Clears all tabs before setting the chosen one, so the result does not depend on which tab was
 * open.
 */
#include "core/TabSwitch.h"

using namespace engine;

bool SwitchTab(std::string_view bar, const std::vector<Ref<Image>>& images,
               const std::vector<Ref<GameObject>>& panels, const std::array<std::string, 2>& sprites,
               int index) {
    // Checked before any change, so a bad index leaves the bar as it was.
    if (index < 0 || index >= static_cast<int>(images.size())) {
        Debug::LogWarning("{}: no tab {}", bar, index);
        return false;
    }
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i]) images[i]->sprite = sprites[0];
        // The images decide how many tabs there are; a tab without a panel still switches its
        // picture.
        if (i < panels.size() && panels[i]) panels[i]->SetActive(false);
    }
    const auto selected = static_cast<size_t>(index);
    if (images[selected]) images[selected]->sprite = sprites[1];
    if (selected < panels.size() && panels[selected]) panels[selected]->SetActive(true);
    return true;
}
