#pragma once

#include "platform/ui/widgets/pointer_target.h"

namespace gravlin::TavrimoAds {

/// Makes an ad surface clickable: an interface picture, or a billboard that has a collider.
class TavrimoAdClickEvent : public PointerTarget {
public:
    void TriggerClick() const;

    void OnPointerClick(const Pointer&) override { TriggerClick(); }
};

}  // namespace gravlin::TavrimoAds
