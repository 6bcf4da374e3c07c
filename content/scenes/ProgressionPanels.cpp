/*
 * Builds the task, VIP and gem chain panels under one canvas and returns their root objects
 * together.
 */
#include "content/scenes/ProgressionPanels.h"

namespace content::scenes {

ProgressionPanels BuildProgressionPanels(engine::GameObject* canvas) {
    ProgressionPanels panels;
    panels.taskViewUI = BuildTaskPanel(canvas);
    panels.vipViewUI = BuildVipPanel(canvas);
    panels.gemChainPanel = BuildGemChainPanel(canvas);
    return panels;
}

}  // namespace content::scenes
