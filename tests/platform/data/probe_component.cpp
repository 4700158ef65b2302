/*
 * Binds the probe's data members and methods to the names used in data and registers the type, so
 * that scenes can name it and fill it.
 */
#include "platform/data/probe_component.h"

#include "platform/data/component_registration.h"

namespace tank::testing {

void Probe::Describe(TypeBuilder<Probe>& type) {
    // Names need not match members: _mode fills Behaviour. Calls and LastMessage are left out, so
    // data cannot set them.
    type.Field("_count", &Probe::Count)
        .Field("_speed", &Probe::Speed)
        .Field("_flag", &Probe::Flag)
        .Field("_label", &Probe::Label)
        .Field("_offset", &Probe::Offset)
        .Field("_turn", &Probe::Turn)
        .Field("_tint", &Probe::Tint)
        .Field("_mask", &Probe::Mask)
        .Field("_mode", &Probe::Behaviour)
        .Field("_muzzle", &Probe::Muzzle)
        .Field("_partner", &Probe::Partner)
        .Field("_numbers", &Probe::Numbers)
        .Field("_targets", &Probe::Targets)
        .Field("_range", &Probe::Range)
        .Field("_ranges", &Probe::Ranges)
        .Field("_bullet", &Probe::Bullet)
        .Method("Ping", &Probe::Ping)
        .Method("Receive", &Probe::Receive);
}

TANK_REGISTER_COMPONENT(Probe);

}  // namespace tank::testing
