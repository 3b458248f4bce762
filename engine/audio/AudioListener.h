#pragma once
// The ears of the scene, usually on the camera. The scene hears through the listener
// enabled most recently; with none enabled (a switched-off player listener and no
// cutscene camera listener) the scene is silent. Sounds keep running meanwhile.
#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
