#pragma once
// Behaviours that turn an object towards the main camera: a billboard, and a turn about the vertical axis only.
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank::game {

/// Takes the camera's forward direction (or only its yaw), when enabled and after every frame.
class RotateInCamera : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override { Align(); }
    static void Describe(TypeBuilder<RotateInCamera>& type);

private:
    void Align();

    bool _onlyY = false;
    Ref<Camera> _camera;
};

/// Every frame, faces away from the camera about the vertical axis.
class RotateToCamera : public Component {
public:
    void Start() override { _camera = Camera::Main(); }
    void Update() override;
    static void Describe(TypeBuilder<RotateToCamera>&) {}

private:
    Ref<Camera> _camera;
};

}  // namespace tank::game
